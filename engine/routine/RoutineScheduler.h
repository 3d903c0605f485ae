#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

// Owns every running routine and resumes them from the frame loop.
// Storage is a slot table with generations, so handles stay valid and a steady
// frame allocates nothing.
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();

    // Runs the first step now. Returns an empty handle if the routine ended in it.
    RoutineHandle Start(Component* host, Routine routine);
    // Abandons the routine's wait. Safe from inside the routine's own step: the step
    // finishes, and the routine never resumes.
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component* host);
    void StopAll();
    bool IsRunning(const RoutineHandle& handle) const;

    // Frame-loop entry points, in frame order.
    void BeginFrame() { ++_frame; }
    void ResumeFrame(double scaledDelta, double unscaledDelta); // seconds, conditions, next frame
    void ResumeEndOfFrame();

    std::size_t RunningCount() const { return _running; }

    // Used by the awaitables: the routine currently executing a step.
    static RoutineScheduler* Current();
    enum class WaitKind : std::uint8_t { None, Seconds, Realtime, Until, While, NextFrame, EndOfFrame };
    void SetWait(WaitKind kind, double seconds, const std::function<bool()>* condition);

  private:
    struct Entry {
        std::coroutine_handle<Routine::promise_type> coro;
        Ref<Component> host;
        const Component* hostRaw = nullptr;
        std::uint32_t generation = 1;
        WaitKind wait = WaitKind::None;
        double remaining = 0;
        const std::function<bool()>* condition = nullptr;
        long long waitFrame = 0; // frame in which the wait began
        bool used = false;
        bool executing = false;
        bool stopRequested = false;
    };

    void Step(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    bool IsDue(Entry& e, double scaledDelta, double unscaledDelta);

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _free;
    std::size_t _running = 0;
    long long _frame = 0;
    std::uint32_t _currentSlot = 0;
    bool _inEndOfFrame = false;
    long long _endPass = 0;
};

} // namespace engine
