#pragma once

namespace engine {

// The steps of one frame, in the order World::Step runs them.
enum class FramePhase {
    Input,      // raw input -> UI events (pointer down/drag/up, clicks)
    Tweens,     // tween update on scaled time, completions
    Physics,    // overlaps -> trigger enter / exit
    Draw,       // build and submit the frame's draw list
};

// A subsystem the world steps at one phase of every frame.
class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;
    virtual void Step(FramePhase phase) = 0;
};

}  // namespace engine
