#pragma once
#include <functional>

#include "engine/core/MainThreadQueue.h"

namespace support {

// Drains the main-thread queue `drains` times, as that many frames would.
inline void PumpMainThread(int drains = 1) {
    for (int i = 0; i < drains; ++i)
        engine::MainThreadQueue::Main().Drain();
}

// Drains until `done` holds, at most `maxDrains` times; returns whether it came to hold.
inline bool PumpMainThreadUntil(const std::function<bool()>& done, int maxDrains = 100) {
    for (int i = 0; i < maxDrains && !done(); ++i)
        engine::MainThreadQueue::Main().Drain();
    return done();
}

} // namespace support
