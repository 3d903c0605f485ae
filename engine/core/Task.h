#pragma once
#include <atomic>
#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace engine {

// An awaitable asynchronous result, and the return type of "async" coroutines:
//   Task<int> Answer() { co_await SomethingElse(); co_return 42; }
// - Starts eagerly: the body runs inside the call up to its first suspension.
// - Awaiting code always resumes from MainThreadQueue::Main() (never inline, never on a worker),
//   so it runs at the drain after the task completes. An already completed task does not suspend.
// - `co_await task` yields the result or rethrows the failure. T must be copyable.
// - Handles share one ref-counted state: a dropped task still runs to its end. A failure nobody
//   observed (awaited or Result()) is logged once as "unhandled task failure".
// - A task that can no longer complete (its source, or the coroutine making it, went away first)
//   is abandoned: the async coroutines awaiting it are destroyed, never resumed, and so on up
//   the chain of awaiters. So a torn-down run leaves no suspended frame behind.
// Start coroutines and keep Task objects on the main thread; only TaskCompletionSource may be
// completed from another thread.
template <class T = void> class Task;

template <class T> class TaskCompletionSource;

namespace detail {

template <class T> class TaskPromise;

// One suspended awaiter; it lives in the awaiting coroutine's frame, so waiting costs no allocation.
struct TaskWaiter {
    std::coroutine_handle<> handle;
    TaskWaiter* next = nullptr;
    // The awaiter is a Task coroutine, whose frame nothing else owns.
    bool ownedFrame = false;
};

template <class P> inline constexpr bool IsTaskPromise = false;
template <class T> inline constexpr bool IsTaskPromise<TaskPromise<T>> = true;

// Outcome, waiters and bookkeeping shared by a task's handles, its coroutine or its source.
class TaskStateBase {
  public:
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    void AddRef() noexcept { _refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept {
        if (_refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    // Task objects are counted apart from other references: the last one going away with an
    // unobserved failure is one of the two moments it gets reported.
    void AddHandle() noexcept;
    void ReleaseHandle() noexcept;
    // Whoever can still complete the task: its coroutine or its completion sources. When the
    // last goes with the task still pending, the task is abandoned.
    void AddProducer() noexcept { _producers.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseProducer() noexcept;

    bool IsCompleted() const noexcept { return _completed.load(std::memory_order_acquire); }
    bool IsFaulted() const noexcept { return IsCompleted() && _failure != nullptr; }
    // False when the task completed meanwhile: the awaiter goes on without suspending.
    bool AddWaiter(TaskWaiter* waiter);
    // Marks the outcome observed; rethrows a failure.
    void Observe();

    bool Fail(std::exception_ptr failure, bool onMainThread);

  protected:
    TaskStateBase() = default;
    virtual ~TaskStateBase() = default;

    // Stores the outcome with `store` unless already completed, then hands it to the waiters.
    template <class Store> bool Complete(Store&& store, bool onMainThread) {
        TaskWaiter* waiters = nullptr;
        bool report = false;
        {
            std::lock_guard lock(_mutex);
            if (_completed.load(std::memory_order_relaxed))
                return false;
            store();
            waiters = std::exchange(_waiters, nullptr);
            if (waiters)
                _observed = true;
            report = _failure && !waiters && _handles == 0;
            _reported = report;
            _completed.store(true, std::memory_order_release);
        }
        Resume(waiters);
        if (report)
            Report(_failure, onMainThread);
        return true;
    }

    std::exception_ptr _failure;

  private:
    static void Resume(TaskWaiter* waiters);
    static void Report(std::exception_ptr failure, bool onMainThread);
    void Abandon() noexcept;

    std::atomic<int> _refs{1};
    std::atomic<int> _producers{1};
    std::atomic<bool> _completed{false};
    std::mutex _mutex;
    int _handles = 0;
    bool _observed = false;
    bool _reported = false;
    TaskWaiter* _waiters = nullptr;
};

template <class T> class TaskState final : public TaskStateBase {
  public:
    bool SetValue(T value, bool onMainThread) {
        return Complete([&] { _value.emplace(std::move(value)); }, onMainThread);
    }
    // Valid once completed without failure; never changes after that.
    const T& Value() const { return *_value; }

  private:
    std::optional<T> _value;
};

template <> class TaskState<void> final : public TaskStateBase {
  public:
    bool SetValue(bool onMainThread) {
        return Complete([] {}, onMainThread);
    }
    void Value() const {}
};

template <class T> class TaskAwaiter {
  public:
    explicit TaskAwaiter(TaskState<T>* state) : _state(state) {
        if (!_state)
            throw std::logic_error("awaiting an empty task");
        _state->AddRef();
    }
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() { _state->Release(); }

    bool await_ready() const noexcept { return _state->IsCompleted(); }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> handle) {
        _waiter.handle = handle;
        _waiter.ownedFrame = IsTaskPromise<Promise>;
        return _state->AddWaiter(&_waiter);
    }
    T await_resume() {
        _state->Observe();
        if constexpr (!std::is_void_v<T>)
            return _state->Value();
    }

  private:
    TaskState<T>* _state;
    TaskWaiter _waiter;
};

template <class T> class TaskPromiseBase {
  public:
    TaskPromiseBase() : _state(new TaskState<T>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        _state->ReleaseProducer();
        _state->Release();
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    // The frame frees itself at the end; the outcome lives on in the shared state.
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _state->Fail(std::current_exception(), true); }

  protected:
    TaskState<T>* _state;
};

template <class T> class TaskPromise : public TaskPromiseBase<T> {
  public:
    void return_value(T value) { this->_state->SetValue(std::move(value), true); }
};

template <> class TaskPromise<void> : public TaskPromiseBase<void> {
  public:
    void return_void() { _state->SetValue(true); }
};

} // namespace detail

template <class T> class Task {
  public:
    using promise_type = detail::TaskPromise<T>;

    Task() noexcept = default;
    Task(const Task& other) noexcept : _state(other._state) {
        if (_state)
            _state->AddHandle();
    }
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Task() {
        if (_state)
            _state->ReleaseHandle();
    }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(std::type_identity_t<U> value) {
        auto* state = new detail::TaskState<T>();
        Task task(state);
        state->SetValue(std::move(value), true);
        state->Release();
        return task;
    }
    static Task FromResult() requires std::is_void_v<T> {
        auto* state = new detail::TaskState<void>();
        Task task(state);
        state->SetValue(true);
        state->Release();
        return task;
    }
    static Task FromException(std::exception_ptr failure) {
        auto* state = new detail::TaskState<T>();
        Task task(state);
        state->Fail(std::move(failure), true);
        state->Release();
        return task;
    }

    // False for a default-constructed task.
    bool IsValid() const noexcept { return _state != nullptr; }
    bool IsCompleted() const noexcept { return _state && _state->IsCompleted(); }
    bool IsFaulted() const noexcept { return _state && _state->IsFaulted(); }

    // The result of a completed task; rethrows its failure (which counts as observing it).
    decltype(auto) Result() const {
        if (!IsCompleted())
            throw std::logic_error("task result read before the task completed");
        _state->Observe();
        return _state->Value();
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(_state); }

  private:
    friend class detail::TaskPromiseBase<T>;
    friend class TaskCompletionSource<T>;

    explicit Task(detail::TaskState<T>* state) noexcept : _state(state) { _state->AddHandle(); }

    detail::TaskState<T>* _state = nullptr;
};

template <class T> Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(_state);
}

} // namespace engine
