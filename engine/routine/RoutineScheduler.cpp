/*
 * Drives coroutines from the frame loop through a table of slots. Start takes over a coroutine and
 * runs its first step; when it awaits, the awaitable finds the scheduler through a thread-local
 * pointer and records the wait in the running slot. ResumeFrame and ResumeEndOfFrame later step
 * the slots whose waits are over, and Finish frees a slot and destroys its frame. The waits
 * compare frame numbers, so BeginFrame must come before ResumeFrame in each frame.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Set only while Step is resuming a coroutine, so the waits above can be awaited only by a routine
// that a scheduler is running.
thread_local RoutineScheduler* s_current = nullptr;
// Frame times are floats: their rounding must not cost a wait a whole extra frame.
constexpr double TimeTolerance = 1e-6;

} // namespace

// --- awaitables

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type>) const {
    RoutineScheduler::Current()->SetWait(RoutineScheduler::WaitKind::Seconds, seconds, nullptr);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type>) const {
    RoutineScheduler::Current()->SetWait(RoutineScheduler::WaitKind::Realtime, seconds, nullptr);
}
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type>) const {
    // Only the address of the condition is kept, so the wait object must stay alive until the
    // routine resumes. A temporary in the co_await expression does, because it lives in the
    // coroutine's frame.
    RoutineScheduler::Current()->SetWait(RoutineScheduler::WaitKind::Until, 0, &condition);
}
void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type>) const {
    RoutineScheduler::Current()->SetWait(RoutineScheduler::WaitKind::While, 0, &condition);
}
void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type>) const {
    RoutineScheduler::Current()->SetWait(RoutineScheduler::WaitKind::NextFrame, 0, nullptr);
}
void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type>) const {
    RoutineScheduler::Current()->SetWait(RoutineScheduler::WaitKind::EndOfFrame, 0, nullptr);
}

bool RoutineHandle::IsRunning() const {
    return _scheduler && _scheduler->IsRunning(*this);
}

// --- scheduler

RoutineScheduler::RoutineScheduler() {
    _entries.emplace_back(); // slot 0 means "empty handle"
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineScheduler* RoutineScheduler::Current() {
    return s_current;
}

// For an end-of-frame wait `remaining` holds a pass number instead of seconds; -1 matches no pass,
// so such a wait is open to the next one.
void RoutineScheduler::SetWait(WaitKind kind, double seconds, const std::function<bool()>* condition) {
    Entry& e = _entries[_currentSlot];
    e.wait = kind;
    e.remaining = seconds;
    e.condition = condition;
    e.waitFrame = _frame;
    // An end-of-frame wait begun during the end-of-frame pass belongs to the next frame.
    if (kind == WaitKind::EndOfFrame)
        e.remaining = _inEndOfFrame ? static_cast<double>(_endPass) : -1;
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    auto coro = routine.Release();
    if (!coro)
        return {};
    std::uint32_t slot;
    if (_free.empty()) {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    } else {
        slot = _free.back();
        _free.pop_back();
    }
    Entry& e = _entries[slot];
    e.coro = coro;
    e.host = host;
    // The raw pointer is kept for comparison beside the Ref: it tells a routine started without a
    // host from one whose host is gone.
    e.hostRaw = host;
    e.used = true;
    e.wait = WaitKind::None;
    e.stopRequested = false;
    ++_running;
    // Read before the step, since the routine may end in it and another may take the slot, with a
    // higher generation.
    const std::uint32_t gen = e.generation;
    Step(slot);
    // A routine that ended in its first step leaves no handle behind.
    if (!_entries[slot].used || _entries[slot].generation != gen)
        return {};
    return RoutineHandle(this, slot, gen);
}

void RoutineScheduler::Step(std::uint32_t slot) {
    // Steps nest when a routine starts another one, so the outer scheduler and slot are saved here
    // and put back after the resume.
    RoutineScheduler* previous = s_current;
    const std::uint32_t previousSlot = _currentSlot;
    s_current = this;
    _currentSlot = slot;
    _entries[slot].executing = true;
    _entries[slot].wait = WaitKind::None;
    _entries[slot].coro.resume();
    // The vector may have grown inside the step: index again.
    Entry& e = _entries[slot];
    e.executing = false;
    s_current = previous;
    _currentSlot = previousSlot;

    // The promise caught the exception inside the coroutine; it is rethrown here only to log it by
    // type, and the routine then ends.
    if (e.coro.promise().failure) {
        try {
            std::rethrow_exception(e.coro.promise().failure);
        } catch (const std::exception& ex) {
            LogException(e.hostRaw && IsAlive(e.host.Get()) ? "routine of " + e.host->TypeName() : "routine",
                         ex);
        } catch (...) {
            LogUnknownException("routine");
        }
        Finish(slot);
        return;
    }
    // The final suspend keeps a completed coroutine's frame in existence, so it has to be
    // destroyed through Finish. A stop asked for during the step is also carried out here.
    if (e.coro.done() || e.stopRequested)
        Finish(slot);
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    Entry& e = _entries[slot];
    if (!e.used)
        return;
    // The slot is cleared and freed before the frame is destroyed, because destructors of the
    // coroutine's locals may call back into the scheduler. `e` must not be used after that point.
    auto coro = e.coro;
    const std::uint32_t nextGeneration = e.generation + 1;
    e = Entry{};
    // Raising the generation makes old handles stale: a handle to slot 3, generation 1 no longer
    // matches once the slot holds generation 2.
    e.generation = nextGeneration;
    _free.push_back(slot);
    --_running;
    coro.destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle))
        return;
    Entry& e = _entries[handle._slot];
    // Destroying a frame that is executing would pull the floor from under it.
    if (e.executing)
        e.stopRequested = true;
    else
        Finish(handle._slot);
}

// Matches on the raw pointer, so it needs no live Ref to the host; passing null selects the
// routines started without one.
void RoutineScheduler::StopAllOf(const Component* host) {
    for (std::uint32_t i = 1; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (!e.used || e.hostRaw != host)
            continue;
        if (e.executing)
            e.stopRequested = true;
        else
            Finish(i);
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t i = 1; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (!e.used)
            continue;
        if (e.executing)
            e.stopRequested = true;
        else
            Finish(i);
    }
}

// A routine asked to stop counts as not running at once, even while its last step is still
// executing.
bool RoutineScheduler::IsRunning(const RoutineHandle& h) const {
    return h._slot != 0 && h._slot < _entries.size() && _entries[h._slot].used &&
           _entries[h._slot].generation == h._gen && !_entries[h._slot].stopRequested;
}

bool RoutineScheduler::IsDue(Entry& e, double scaledDelta, double unscaledDelta) {
    // A wait never completes in the frame it began in.
    if (e.waitFrame == _frame)
        return false;
    switch (e.wait) {
    case WaitKind::Seconds:
        // A wait of 0.05 s begun in frame 10, with deltas of 0.02, is left with 0.03, 0.01 and
        // -0.01, and so is due in frame 13.
        e.remaining -= scaledDelta;
        return e.remaining <= TimeTolerance;
    case WaitKind::Realtime:
        e.remaining -= unscaledDelta;
        return e.remaining <= TimeTolerance;
    case WaitKind::Until:
        return (*e.condition)();
    case WaitKind::While:
        return !(*e.condition)();
    case WaitKind::NextFrame:
        return true;
    // End-of-frame waits are left for ResumeEndOfFrame.
    default:
        return false;
    }
}

void RoutineScheduler::ResumeFrame(double scaledDelta, double unscaledDelta) {
    // The count is fixed up front, so slots appended during the pass are not visited. A routine
    // started into a reused slot may be, but the frame check in IsDue holds it back.
    const std::size_t count = _entries.size();
    for (std::uint32_t i = 1; i < count; ++i) {
        Entry& e = _entries[i];
        if (!e.used || e.executing || e.stopRequested)
            continue;
        if (e.hostRaw && !e.host) { // host destroyed without telling us
            Finish(i);
            continue;
        }
        bool due = false;
        try {
            due = IsDue(e, scaledDelta, unscaledDelta);
        } catch (const std::exception& ex) {
            // A condition that throws a std::exception ends its own routine, and the pass goes on
            // with the next slot.
            LogException("routine wait condition", ex);
            Finish(i);
            continue;
        }
        if (due)
            Step(i);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    _inEndOfFrame = true;
    ++_endPass;
    const std::size_t count = _entries.size();
    for (std::uint32_t i = 1; i < count; ++i) {
        Entry& e = _entries[i];
        if (!e.used || e.executing || e.stopRequested || e.wait != WaitKind::EndOfFrame)
            continue;
        if (e.hostRaw && !e.host) {
            Finish(i);
            continue;
        }
        // If a step in pass 7 starts a routine in a later free slot and that one awaits
        // EndOfFrame, its mark is 7 and it is skipped here; pass 8 resumes it.
        if (e.remaining == static_cast<double>(_endPass))
            continue;
        Step(i);
    }
    _inEndOfFrame = false;
}

} // namespace engine
