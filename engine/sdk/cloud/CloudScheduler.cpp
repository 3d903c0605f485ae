/*
 * Runs each job on the worker, or inside the call when there is none, and queues its completion on
 * the main thread. Completions pass through Line, which releases them in ticket order.
 */
#include "engine/sdk/cloud/CloudScheduler.h"

#include <stdexcept>

namespace engine {

CloudScheduler::CloudScheduler(CloudOptions options) : _options(options), _line(std::make_shared<Line>()) {
    if (_options.latencyFrames < 0)
        throw std::invalid_argument("CloudOptions.latencyFrames must be 0 or more");
    if (_options.threaded)
        _worker = std::make_unique<CloudWorker>();
}

CloudScheduler::~CloudScheduler() = default;

void CloudScheduler::WaitForWork() {
    if (_worker)
        _worker->WaitIdle();
}

void CloudScheduler::Dispatch(std::function<void()> job) {
    if (_worker) {
        _worker->Post(std::move(job));
    } else {
        job();
    }
}

void CloudScheduler::Deliver(std::shared_ptr<Line> line, std::uint64_t ticket, int frames,
                             std::function<void()> complete) {
    MainThreadQueue::Main().PostAfterFrames(
        frames, [line = std::move(line), ticket, complete = std::move(complete)]() mutable {
            line->Finish(ticket, std::move(complete));
        });
}

void CloudScheduler::Line::Finish(std::uint64_t ticket, std::function<void()> complete) {
    // If ticket 1 arrives while next is 0, it waits in ready; when ticket 0 arrives, both run in
    // this loop, 0 first.
    ready.emplace(ticket, std::move(complete));
    // A call delayed longer holds back the ones made after it: completions keep call order.
    while (!ready.empty() && ready.begin()->first == next) {
        // The entry is taken out and next advanced before the completion runs, so one that throws
        // is not run twice.
        std::function<void()> first = std::move(ready.begin()->second);
        ready.erase(ready.begin());
        ++next;
        first();
    }
}

} // namespace engine
