#pragma once
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Task.h"

namespace engine {

// Completes a Task from outside a coroutine (SDK callbacks, worker threads).
// Copies share the task. SetResult / SetException may be called from any thread; the awaiting
// code still resumes on the main thread. Completing twice is a logic error (the Try forms return
// false instead). When the last copy goes without completing, the task is abandoned (see Task):
// that last copy must go on the main thread, as the awaiting frames are destroyed there and then.
template <class T = void> class TaskCompletionSource {
  public:
    TaskCompletionSource() : _state(new detail::TaskState<T>()) {}
    TaskCompletionSource(const TaskCompletionSource& other) noexcept : _state(other._state) {
        _state->AddRef();
        _state->AddProducer();
    }
    TaskCompletionSource& operator=(const TaskCompletionSource& other) noexcept {
        TaskCompletionSource copy(other);
        std::swap(_state, copy._state);
        return *this;
    }
    ~TaskCompletionSource() {
        _state->ReleaseProducer();
        _state->Release();
    }

    engine::Task<T> Task() const { return engine::Task<T>(_state); }
    bool IsCompleted() const noexcept { return _state->IsCompleted(); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(std::type_identity_t<U> value) {
        return _state->SetValue(std::move(value), false);
    }
    bool TrySetResult() requires std::is_void_v<T> { return _state->SetValue(false); }
    bool TrySetException(std::exception_ptr failure) { return _state->Fail(std::move(failure), false); }

    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(std::type_identity_t<U> value) {
        if (!TrySetResult(std::move(value)))
            ThrowCompleted();
    }
    void SetResult() requires std::is_void_v<T> {
        if (!TrySetResult())
            ThrowCompleted();
    }
    void SetException(std::exception_ptr failure) {
        if (!TrySetException(std::move(failure)))
            ThrowCompleted();
    }

  private:
    [[noreturn]] static void ThrowCompleted() { throw std::logic_error("task already completed"); }

    detail::TaskState<T>* _state;
};

} // namespace engine
