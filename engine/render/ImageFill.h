#pragma once

namespace engine {

// How much of an image is shown: a bar that grows from one edge, or a ring swept from one edge.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Horizontal fills grow from Left or Right, vertical from Bottom or Top; radial fills start at
// the middle of that edge.
enum class FillOrigin { Left, Right, Bottom, Top };

struct ImageFill {
    FillMethod method = FillMethod::None;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;      // 0..1, clamped when drawn
    bool clockwise = true; // radial fills only, as seen on screen
};

} // namespace engine
