#pragma once

namespace engine {

// The points of a frame at which World::Step hands control to registered systems, in the
// order it reaches them. Component callbacks, routines and tweens run between these points
// (World::Step lists the whole frame).
enum class FramePhase {
    Input,   // first thing after main-thread work: raw input -> UI events
    Physics, // after tweens, before late update: overlaps -> trigger enter / exit
    Draw,    // last, after the delete queue: build and submit the frame's draw list
};

// A subsystem the world steps at one phase of every frame.
class IFrameSystem {
  public:
    virtual ~IFrameSystem() = default;
    virtual void Step(FramePhase phase) = 0;
};

} // namespace engine
