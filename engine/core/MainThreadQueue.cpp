#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(Work work) {
    std::lock_guard lock(_mutex);
    _ready.push_back(std::move(work));
}

void MainThreadQueue::PostAfterFrames(int frames, Work work) {
    std::lock_guard lock(_mutex);
    if (frames <= 0) {
        _ready.push_back(std::move(work));
        return;
    }
    _delayed.push_back({_drains + frames, std::move(work)});
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(_mutex);
        ++_drains;
        // Delayed work keeps its posting order among equal due frames.
        for (auto it = _delayed.begin(); it != _delayed.end();) {
            if (it->dueFrame <= _drains) {
                _ready.push_back(std::move(it->work));
                it = _delayed.erase(it);
            } else {
                ++it;
            }
        }
        _running.swap(_ready);
    }
    // Work posted while draining waits for the next drain, so a chain of posts cannot starve a frame.
    for (Work& w : _running) {
        try {
            w();
        } catch (const std::exception& e) {
            LogException("main-thread work", e);
        } catch (...) {
            LogUnknownException("main-thread work");
        }
    }
    _running.clear();
}

void MainThreadQueue::Clear() {
    for (;;) {
        std::vector<Work> ready;
        std::vector<Delayed> delayed;
        {
            std::lock_guard lock(_mutex);
            if (_ready.empty() && _delayed.empty())
                return;
            ready.swap(_ready);
            delayed.swap(_delayed);
        }
        // Destroyed outside the lock: a dropped continuation may post or clear in turn.
    }
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _ready.empty() && _delayed.empty();
}

long long MainThreadQueue::DrainCount() const {
    std::lock_guard lock(_mutex);
    return _drains;
}

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

} // namespace engine
