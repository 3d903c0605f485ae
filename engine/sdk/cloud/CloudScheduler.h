#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Task.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/sdk/cloud/CloudCall.h"
#include "engine/sdk/cloud/CloudError.h"
#include "engine/sdk/cloud/CloudOptions.h"
#include "engine/sdk/cloud/CloudWorker.h"
#include "engine/sdk/cloud/FaultPlan.h"

namespace engine {

// Runs the work of cloud calls as CloudOptions say and completes their tasks on the main thread,
// strictly in call order. Run() is called on the main thread; the work may run on the worker, so
// it must touch only what the back end keeps for its jobs. Completions hold no reference to the
// scheduler: a back end may go while its last completions are still queued.
class CloudScheduler {
  public:
    explicit CloudScheduler(CloudOptions options);
    CloudScheduler(const CloudScheduler&) = delete;
    CloudScheduler& operator=(const CloudScheduler&) = delete;
    // With a worker: lets the queued work finish first.
    ~CloudScheduler();

    // `work` returns the result or throws (a CloudError, as a rule) to fail the call.
    template <class R> Task<R> Run(CloudCall call, std::function<R()> work);

    FaultPlan& Faults() { return _faults; }
    // Blocks until the work of every call made so far has run (returns at once without a worker).
    void WaitForWork();

  private:
    // Completions in ticket order; touched on the main thread only.
    struct Line {
        std::uint64_t issued = 0;
        std::uint64_t next = 0;
        std::map<std::uint64_t, std::function<void()>> ready;
        void Finish(std::uint64_t ticket, std::function<void()> complete);
    };

    template <class R>
    static std::function<void()> Settle(const TaskCompletionSource<R>& source,
                                        const std::optional<std::string>& failure,
                                        const std::function<R()>& work);
    static void Deliver(std::shared_ptr<Line> line, std::uint64_t ticket, int frames,
                        std::function<void()> complete);
    void Dispatch(std::function<void()> job);

    CloudOptions _options;
    FaultPlan _faults;
    std::shared_ptr<Line> _line;
    std::unique_ptr<CloudWorker> _worker;
};

template <class R> Task<R> CloudScheduler::Run(CloudCall call, std::function<R()> work) {
    TaskCompletionSource<R> source;
    Task<R> task = source.Task();
    // Faults are drawn as the call is made, so a plan means the same calls in either mode.
    const int frames = _options.latencyFrames + _faults.TakeDelay(call);
    std::optional<std::string> failure = _faults.TakeFailure(call);
    const std::uint64_t ticket = _line->issued++;
    Dispatch([line = _line, ticket, frames, source, failure = std::move(failure), work = std::move(work)] {
        Deliver(line, ticket, frames, Settle(source, failure, work));
    });
    return task;
}

template <class R>
std::function<void()> CloudScheduler::Settle(const TaskCompletionSource<R>& source,
                                             const std::optional<std::string>& failure,
                                             const std::function<R()>& work) {
    if (failure) {
        return [source = source, error = std::make_exception_ptr(CloudError(*failure))]() mutable {
            source.SetException(error);
        };
    }
    try {
        if constexpr (std::is_void_v<R>) {
            work();
            return [source = source]() mutable { source.SetResult(); };
        } else {
            return [source = source, result = work()]() mutable { source.SetResult(std::move(result)); };
        }
    } catch (...) {
        return [source = source, error = std::current_exception()]() mutable { source.SetException(error); };
    }
}

} // namespace engine
