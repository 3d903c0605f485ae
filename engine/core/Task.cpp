#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        LogException("unhandled task failure", e);
    } catch (...) {
        LogUnknownException("unhandled task failure");
    }
}

}  // namespace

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
        if (report) _reported = true;
    }
    if (report) Report(_failure, true);
    Release();
}

bool TaskStateBase::AddWaiter(TaskWaiter* waiter) {
    std::lock_guard lock(_mutex);
    if (_completed.load(std::memory_order_relaxed)) return false;
    waiter->next = _waiters;
    _waiters = waiter;
    return true;
}

void TaskStateBase::Observe() {
    {
        std::lock_guard lock(_mutex);
        _observed = true;
    }
    if (_failure) std::rethrow_exception(_failure);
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
        std::coroutine_handle<> handle = ordered->handle;
        MainThreadQueue::Main().Post([handle] { handle.resume(); });
        ordered = next;
    }
}

void TaskStateBase::Report(std::exception_ptr failure, bool onMainThread) {
    if (onMainThread) {
        LogFailure(failure);
        return;
    }
    // The log belongs to the main thread.
    MainThreadQueue::Main().Post([failure] { LogFailure(failure); });
}

}  // namespace engine::detail
