#include "engine/core/Task.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// A continuation handed to the main thread. Dropped unrun (the queue cleared at the end of a
// run), it destroys a Task coroutine's frame, which abandons whatever that frame was making.
class PendingResume {
  public:
    PendingResume(std::coroutine_handle<> handle, bool ownedFrame)
        : _handle(handle), _ownedFrame(ownedFrame) {}
    PendingResume(PendingResume&& other) noexcept
        : _handle(std::exchange(other._handle, {})), _ownedFrame(other._ownedFrame) {}
    PendingResume(const PendingResume&) = delete;
    PendingResume& operator=(const PendingResume&) = delete;
    PendingResume& operator=(PendingResume&&) = delete;
    ~PendingResume() {
        if (_handle && _ownedFrame)
            _handle.destroy();
    }
    void Run() { std::exchange(_handle, {}).resume(); }

  private:
    std::coroutine_handle<> _handle;
    bool _ownedFrame;
};

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        LogException("unhandled task failure", e);
    } catch (...) {
        LogUnknownException("unhandled task failure");
    }
}

} // namespace

void TaskStateBase::AddHandle() noexcept {
    AddRef();
    std::lock_guard lock(_mutex);
    ++_handles;
}

void TaskStateBase::ReleaseHandle() noexcept {
    bool report = false;
    {
        std::lock_guard lock(_mutex);
        --_handles;
        report = _handles == 0 && _failure && !_observed && !_reported &&
                 _completed.load(std::memory_order_relaxed);
        if (report)
            _reported = true;
    }
    if (report)
        Report(_failure, true);
    Release();
}

bool TaskStateBase::AddWaiter(TaskWaiter* waiter) {
    std::lock_guard lock(_mutex);
    if (_completed.load(std::memory_order_relaxed))
        return false;
    waiter->next = _waiters;
    _waiters = waiter;
    return true;
}

void TaskStateBase::Observe() {
    {
        std::lock_guard lock(_mutex);
        _observed = true;
    }
    if (_failure)
        std::rethrow_exception(_failure);
}

bool TaskStateBase::Fail(std::exception_ptr failure, bool onMainThread) {
    return Complete([&] { _failure = std::move(failure); }, onMainThread);
}

void TaskStateBase::Resume(TaskWaiter* waiters) {
    // Waiters were pushed front; resume them in the order they began to wait.
    TaskWaiter* ordered = nullptr;
    while (waiters) {
        TaskWaiter* next = waiters->next;
        waiters->next = ordered;
        ordered = waiters;
        waiters = next;
    }
    while (ordered) {
        // Read before posting: once posted, the main thread may resume and free the waiter.
        TaskWaiter* next = ordered->next;
        MainThreadQueue::Main().Post(
            [pending = PendingResume(ordered->handle, ordered->ownedFrame)]() mutable { pending.Run(); });
        ordered = next;
    }
}

void TaskStateBase::ReleaseProducer() noexcept {
    if (_producers.fetch_sub(1, std::memory_order_acq_rel) == 1 && !IsCompleted())
        Abandon();
}

void TaskStateBase::Abandon() noexcept {
    TaskWaiter* waiters = nullptr;
    {
        std::lock_guard lock(_mutex);
        waiters = std::exchange(_waiters, nullptr);
    }
    // The frames hold references to this state; keep it until the last is gone.
    AddRef();
    while (waiters) {
        TaskWaiter* next = waiters->next;
        // A foreign awaiter (a routine) belongs to its scheduler: it just never resumes.
        if (waiters->ownedFrame)
            waiters->handle.destroy();
        waiters = next;
    }
    Release();
}

void TaskStateBase::Report(std::exception_ptr failure, bool onMainThread) {
    if (onMainThread) {
        LogFailure(failure);
        return;
    }
    // The log belongs to the main thread.
    MainThreadQueue::Main().Post([failure] { LogFailure(failure); });
}

} // namespace engine::detail
