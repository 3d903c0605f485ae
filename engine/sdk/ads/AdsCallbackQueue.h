#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace engine {

// Hands the ads SDK's callbacks to the main-thread queue. Work still queued when this
// object goes away is dropped, so a callback never reaches a destroyed SDK.
class AdsCallbackQueue {
  public:
    explicit AdsCallbackQueue(MainThreadQueue& queue) : _queue(queue) {}
    AdsCallbackQueue(const AdsCallbackQueue&) = delete;
    AdsCallbackQueue& operator=(const AdsCallbackQueue&) = delete;

    void Post(int frames, std::function<void()> work) {
        _queue.PostAfterFrames(frames, [alive = std::weak_ptr<bool>(_alive), work = std::move(work)] {
            if (alive.lock())
                work();
        });
    }

    // The frames seen so far (the queue's drains), for timing what is on screen.
    long long Frame() const { return _queue.DrainCount(); }

  private:
    MainThreadQueue& _queue;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace engine
