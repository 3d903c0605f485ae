/*
 * Lays out the simulated ad and turns it into draw commands. Draw adds them from back to front:
 * backdrop, card, picture, progress bar, close button. It takes its rects from Card and
 * CloseButton, and OnCloseButton tests taps against that same rect, so the visible button and its
 * touch area stay together.
 */
#include "engine/sdk/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Screen.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The game's look: deep plum, warm gold, cream panels.
constexpr Color Backdrop{0.10f, 0.07f, 0.13f, 1};
constexpr Color CardColor{0.99f, 0.96f, 0.91f, 1};
constexpr Color Ink{0.23f, 0.16f, 0.29f, 1};
constexpr Color Gold{0.95f, 0.72f, 0.29f, 1};
constexpr Color GoldDeep{0.80f, 0.55f, 0.18f, 1};
constexpr Color CloseFace{1, 1, 1, 0.92f};

constexpr float Margin = 20;
constexpr float CloseSize = 56;
constexpr float CardRadius = 24;
constexpr float BarHeight = 18;

// A rect with rounded corners out of one-pixel strips (the draw list has no curves).
void AddRounded(DrawList& list, Rect r, float radius, Color color) {
    // Capped at half the shorter side so that opposite corners cannot overlap: a bar 18 high gets
    // at most 9, whatever is asked for.
    radius = std::min({radius, r.size.x / 2, r.size.y / 2});
    if (radius < 1) {
        list.AddRect(r.min, r.size, color);
        return;
    }
    const int rows = static_cast<int>(std::ceil(radius));
    for (int i = 0; i < rows; ++i) {
        // Distance from the arc's centre to the middle of this pixel row. With radius 9, row 0
        // gives 8.5 and an inset of about 6; row 8 gives 0.5 and an inset near 0. The same inset
        // serves the matching row at the bottom.
        const float dy = radius - (static_cast<float>(i) + 0.5f);
        const float inset = radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        const float width = r.size.x - 2 * inset;
        list.AddRect({r.min.x + inset, r.min.y + static_cast<float>(i)}, {width, 1}, color);
        list.AddRect({r.min.x + inset, r.Max().y - static_cast<float>(i + 1)}, {width, 1}, color);
    }
    // The full-width block between the two sets of strips.
    list.AddRect({r.min.x, r.min.y + static_cast<float>(rows)},
                 {r.size.x, r.size.y - 2 * static_cast<float>(rows)}, color);
}

void AddLabel(DrawList& list, const char* text, Rect r, float size, Color color) {
    list.AddText({.text = text, .rectMin = r.min, .rectSize = r.size, .fontSize = size, .color = color});
}

const char* PictureLabel(AdType type) {
    return type == AdType::Rewarded ? "Rewarded video" : "Interstitial";
}

const char* Caption(AdType type) {
    return type == AdType::Rewarded ? "Watch to the end to get the reward" : "The game goes on after the ad";
}

} // namespace

Rect AdOverlay::CloseButton() {
    return {{Screen::Width - Margin - CloseSize, Margin}, {CloseSize, CloseSize}};
}

int AdOverlay::SecondsFor(int frames, float frameSeconds) {
    // Zero is also what makes Draw show the close label instead of a countdown.
    if (frames <= 0)
        return 0;
    // 90 frames at 1/60 take 1.5 seconds and show as 2.
    const double step = frameSeconds > 0 ? frameSeconds : 1.0 / 60;
    // A hair under a whole second still counts as that second, not the next.
    return static_cast<int>(std::ceil(frames * step - 1e-6));
}

Rect AdOverlay::Card() {
    // Leaves 50 pixels free on the left and right of the centred card.
    const Vec2 size{Screen::Width - 100, 560};
    return {Screen::Centre() - size * 0.5f, size};
}

void AdOverlay::Draw(DrawList& list, AdType type, float progress, int secondsUntilClosable) {
    list.AddRect({0, 0}, Screen::Size(), Backdrop);
    const Rect card = Card();
    AddRounded(list, card, CardRadius, CardColor);
    AddLabel(list, Title, {{card.min.x, card.min.y + 20}, {card.size.x, 50}}, 34, Ink);

    // Starts 90 below the card's top, clear of the title, which ends at 70.
    const Rect picture{{card.min.x + 30, card.min.y + 90}, {card.size.x - 60, 300}};
    AddRounded(list, picture, 18, Gold);
    AddRounded(list, {{picture.min.x + 12, picture.min.y + 12}, {picture.size.x - 24, picture.size.y - 24}},
               12, GoldDeep);
    AddLabel(list, PictureLabel(type), picture, 36, CardColor);
    AddLabel(list, Caption(type), {{card.min.x + 20, picture.Max().y + 20}, {card.size.x - 40, 40}}, 20, Ink);

    const Rect bar{{card.min.x + 40, card.Max().y - 60}, {card.size.x - 80, BarHeight}};
    AddRounded(list, bar, BarHeight / 2, Ink);
    // Clamped so that progress outside 0..1 can neither overrun the bar nor give a negative width.
    const float filled = bar.size.x * std::clamp(progress, 0.0f, 1.0f);
    if (filled > 0)
        AddRounded(list, {bar.min, {filled, bar.size.y}}, BarHeight / 2, Gold);

    const Rect close = CloseButton();
    // A radius of half the side turns the square into a circle, while taps are tested against the
    // whole square.
    AddRounded(list, close, CloseSize / 2, CloseFace);
    if (secondsUntilClosable > 0)
        AddLabel(list, std::to_string(secondsUntilClosable).c_str(), close, 30, Ink);
    else
        AddLabel(list, CloseLabel, close, 40, Ink);
}

} // namespace engine
