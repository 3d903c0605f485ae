#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/FramePhase.h"
#include "engine/ui/events/EventTarget.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"
#include "engine/ui/events/IRaycaster.h"

namespace engine {

class GameObject;
class InputState;
class World;

// Turns the primary touch into pointer events, at FramePhase::Input of every frame.
// A press goes to the top-most object under it (the first raycaster with a hit wins):
// for each event kind the nearest object from the hit upwards with an enabled handler
// of that kind receives it, the receivers being fixed at the press.
//   down  -> at the press;
//   drag  -> on each later frame the pointer moved, once it has gone DragThreshold()
//            pixels from the press point (a release frame never drags);
//   up    -> at the release, wherever the pointer is;
//   click -> at the release, when the object under the release point resolves to the
//            same click handler as the press did, and no drag went to another object
//            (a button in a scroll view is not clicked by scrolling the view).
// Inactive objects and disabled components take no part; a handler's exception is
// logged and the frame goes on.
// While the ads SDK shows a full-screen ad, its overlay takes every touch: nothing in the
// game is pressed, dragged or clicked, and a tap on the overlay's close button (pressed and
// released on it) closes the ad as the player would. A touch that began on the overlay stays
// with it until released, even once the ad is gone; a press under way when an ad comes up
// ends there: its up handler hears the release at once, and no drag or click follows.
// Registered with the world while it lives, so it must go before the world does.
class EventSystem final : public IFrameSystem {
  public:
    static constexpr float DefaultDragThreshold = 10;

    EventSystem(World& world, InputState& input);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Constructed directly, it has no raycasters. Install gives it the game's targets: UI
    // graphics of the canvases over the world first, then world colliders seen by the main
    // camera, then the graphics of background canvases.
    static std::unique_ptr<EventSystem> Install(World& world, InputState& input);

    // Asked in the order added; UI before world so that the UI occludes it.
    void AddRaycaster(std::unique_ptr<IRaycaster> raycaster);

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // The top-most active object under a screen point; null when nothing is there.
    GameObject* HitTest(Vec2 screen);
    // A press is being followed (from its press frame to its release frame).
    bool PointerPressed() const { return _gesture.has_value(); }
    bool Dragging() const { return _gesture && _gesture->dragging; }

    void Step(FramePhase phase) override;

  private:
    struct Gesture {
        Gesture() {} // user-provided: clang 14 cannot default-construct a nested class in optional::emplace
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
        bool swallowed = false; // the ad overlay has this touch
        bool onAdClose = false; // ... and it began on the close button
        EventTarget<IPointerDownHandler> down;
        EventTarget<IDragHandler> drag;
        EventTarget<IPointerUpHandler> up;
        EventTarget<IPointerClickHandler> click;
    };

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void ReleaseOnAd(const Gesture& g, Vec2 position);
    // The press under way loses the touch to an ad that came up.
    void Interrupt(Vec2 position);

    World& _world;
    InputState& _input;
    std::vector<std::unique_ptr<IRaycaster>> _raycasters;
    std::vector<GameObject*> _hits; // reused by HitTest
    std::optional<Gesture> _gesture;
    float _dragThreshold = DefaultDragThreshold;
};

} // namespace engine
