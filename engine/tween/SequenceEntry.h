#pragma once
#include <cstdint>

#include "engine/tween/TweenCallback.h"

namespace engine {

// One step of a sequence: a nested tween (or sequence) starting at `at`, or a callback.
struct SequenceEntry {
    float at = 0; // seconds into the sequence; a nested tween's delay is already added
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    TweenCallback callback; // set: the entry is a callback, not a tween
    bool fired = false;     // the callback ran in the current forward pass
};

} // namespace engine
