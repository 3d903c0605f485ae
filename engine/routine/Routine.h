#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

// A timed routine: a coroutine hosted by a component and resumed by the frame loop.
//   Routine Blink() { while (true) { Toggle(); co_await _wait; } }   // _wait: WaitForSeconds
// Start it with Component::StartRoutine; its first step runs inside that call.
class Routine {
  public:
    struct promise_type {
        std::exception_ptr failure;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

  private:
    void Destroy() {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// What a started routine is known by. Like a reference in a managed engine it stays
// set after the routine ends; it is empty only when never set, reset, or when the
// routine ended within its first step.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit operator bool() const { return _slot != 0; }
    bool IsEmpty() const { return _slot == 0; }
    bool IsRunning() const;
    void Reset() { *this = {}; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

  private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* s, std::uint32_t slot, std::uint32_t gen)
        : _scheduler(s), _slot(slot), _gen(gen) {}
    RoutineScheduler* _scheduler = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _gen = 0;
};

// --- Waits. Each is an awaitable; a wait object may be made once and awaited by every step.

// Seconds of scaled time: held while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0;
    explicit WaitForSeconds(float s = 0) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Seconds of unscaled (real) time.
struct WaitForSecondsRealtime {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s = 0) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Tested once per frame from the frame after the wait began.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame: after every LateUpdate, before a requested scene change,
// the delayed destroys and drawing. Awaited in that end-of-frame step, it waits for the next one.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

} // namespace engine
