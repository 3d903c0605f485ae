#pragma once
#include "engine/sdk/ads/AdType.h"
#include "engine/ui/Rect.h"

namespace engine {

class DrawList;

// How the simulated full-screen ad looks and where the player can close it, in canvas pixels.
// An opaque backdrop over the whole game; a card titled "Advertisement" with the ad's picture,
// a caption and a progress bar of how much has played; a round close button "×" in the
// top-right corner. The renderer draws it over everything; the event system keeps every
// touch from the game while it is up and closes the ad on a tap of that button.
class AdOverlay {
  public:
    static constexpr const char* Title = "Advertisement";
    static constexpr const char* CloseLabel = "\u00D7";

    // The close button's rect (top-right of the screen).
    static Rect CloseButton();
    static bool OnCloseButton(Vec2 screen) { return CloseButton().Contains(screen); }
    // The card holding the ad.
    static Rect Card();

    // Whole seconds, rounded up, that `frames` more frames of `frameSeconds` each take (the
    // simulated ad counts frames); a 60 Hz frame when the frame time is not known yet.
    static int SecondsFor(int frames, float frameSeconds);

    // Adds the overlay's commands; `progress` (0..1) fills the bar. Until the ad may be closed the
    // close button's place shows the seconds left instead (`secondsUntilClosable` > 0).
    static void Draw(DrawList& list, AdType type, float progress, int secondsUntilClosable = 0);
};

} // namespace engine
