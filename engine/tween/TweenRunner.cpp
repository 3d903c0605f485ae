/*
 * Stores tweens in reusable slots and plays them once per frame. Update walks the active list;
 * Advance adds time to a slot, Render turns it into a loop position and writes the value, and
 * Finish runs the completion. Ending a tween only marks its slot dead, because its driver or
 * callback may still be running; Compact releases dead slots after the walk. Nested tweens are
 * skipped by the walk, since their sequence drives them.
 */
#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Seconds by which a tween may fall short of its end and still count as done.
constexpr double TimeTolerance = 1e-6;

} // namespace

// With the flag set, an Update reached from the destructor of something a lambda captured returns
// at once instead of walking slots being destroyed.
TweenRunner::~TweenRunner() {
    // Slots hold lambdas of their owners; drop them before anything else goes.
    _updating = true;
    _slots.clear();
}

// The generation tells this tween from a later one in the same slot. Dead slots that await release
// are not found either.
TweenSlot* TweenRunner::FindLive(std::uint32_t index, std::uint32_t generation) {
    if (index >= _slots.size())
        return nullptr;
    TweenSlot& s = _slots[index];
    return s.generation == generation && s.state == TweenSlot::State::Live ? &s : nullptr;
}

const TweenSlot* TweenRunner::FindLive(std::uint32_t index, std::uint32_t generation) const {
    return const_cast<TweenRunner*>(this)->FindLive(index, generation);
}

std::uint32_t TweenRunner::Allocate(const EngineObject* target) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    TweenSlot& s = _slots[index];
    s.state = TweenSlot::State::Live;
    // The target is kept as slot and generation, not as a pointer, so its death can be detected
    // later.
    if (target) {
        s.targetSlot = target->SlotIndex();
        s.targetGeneration = target->SlotGeneration();
    }
    _active.push_back(index);
    return index;
}

SequenceHandle TweenRunner::Sequence(const EngineObject* target) {
    const std::uint32_t index = Allocate(target);
    _slots[index].isSequence = true;
    return {*this, index, _slots[index].generation};
}

void TweenRunner::Reserve(std::size_t tweens) {
    _active.reserve(tweens);
    _free.reserve(tweens);
}

// A sequence counts as one, whatever it contains. The size of the active list would be too high,
// as it can hold nested and dead entries until Compact.
std::size_t TweenRunner::ActiveCount() const {
    std::size_t n = 0;
    for (std::uint32_t index : _active) {
        const TweenSlot& s = _slots[index];
        if (s.state == TweenSlot::State::Live && s.parent == TweenSlot::NoParent)
            ++n;
    }
    return n;
}

void TweenRunner::Update(float scaledDelta) {
    if (_updating)
        return; // a callback asked for a nested update: the outer one covers it
    _updating = true;
    const float delta = scaledDelta > 0 ? scaledDelta : 0;
    // Tweens created by callbacks land past `count` and start next frame.
    const std::size_t count = _active.size();
    // Walks by index because a callback may append to the list, which could invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _active[i];
        const TweenSlot& s = _slots[index];
        if (s.state == TweenSlot::State::Live && s.parent == TweenSlot::NoParent)
            Advance(index, delta);
    }
    _updating = false;
    Compact();
}

bool TweenRunner::TargetAlive(const TweenSlot& slot) const {
    return slot.targetSlot == 0 || EngineObject::IsAlive(slot.targetSlot, slot.targetGeneration);
}

void TweenRunner::Advance(std::uint32_t index, float delta) {
    TweenSlot& s = _slots[index];
    if (!TargetAlive(s)) {
        MarkDead(s);
        return;
    }
    // Delay and play time share this clock, so the time scale stretches both. With a delay of 0.5,
    // a delta of 0.2 and scale 2, the second step reaches 0.8 and plays at 0.3.
    s.elapsed += static_cast<double>(delta) * s.timeScale;
    if (s.elapsed < s.delay)
        return;
    const double time = s.elapsed - s.delay;
    const double span = Span(s);
    // Frame times are floats: their rounding must not cost a tween a whole extra frame.
    const bool done = time >= span - TimeTolerance;
    try {
        // The last step renders the exact span, not the time overshot by the frame, so the tween
        // stands on its end. An endless span is infinite and never done.
        Render(index, done ? span : time);
    } catch (const std::exception& e) {
        LogException("Tween update", e);
        MarkDead(s);
        return;
    } catch (...) {
        LogUnknownException("Tween update");
        MarkDead(s);
        return;
    }
    // The setter may have killed this tween during Render; then its completion must not run.
    if (done && s.state == TweenSlot::State::Live)
        Finish(index);
}

// Gives -1 for endless, otherwise at least 1. Endless holds only outside a sequence, whose own
// length must stay finite.
int TweenRunner::EffectiveLoops(const TweenSlot& slot) const {
    if (slot.loops < 0)
        return slot.parent == TweenSlot::NoParent ? -1 : 1;
    return slot.loops == 0 ? 1 : slot.loops;
}

double TweenRunner::Span(const TweenSlot& slot) const {
    if (slot.duration <= 0)
        return 0;
    const int loops = EffectiveLoops(slot);
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(slot.duration) * loops;
}

// Needs a duration above 0, as it divides by it. With duration 2, time 3 is loop 1 at 1 second,
// played backwards under Yoyo.
TweenRunner::LoopPosition TweenRunner::Locate(const TweenSlot& slot, double time) const {
    const double d = slot.duration;
    LoopPosition p;
    p.loop = static_cast<long long>(std::floor(time / d));
    p.within = time - static_cast<double>(p.loop) * d;
    const int loops = EffectiveLoops(slot);
    // The exact end belongs to the last loop: 3 loops of 2 seconds at time 6 would otherwise read
    // as the start of a fourth.
    if (loops > 0 && p.loop >= loops) {
        p.loop = loops - 1;
        p.within = d;
    }
    p.forward = slot.loopType == LoopType::Restart || p.loop % 2 == 0;
    return p;
}

void TweenRunner::Render(std::uint32_t index, double time) {
    TweenSlot& s = _slots[index];
    if (s.isSequence)
        RenderSequence(index, time);
    else
        RenderTween(s, time);
}

void TweenRunner::RenderTween(TweenSlot& s, double time) {
    // A tween without duration goes straight to its end value.
    float progress = 1;
    if (s.duration > 0) {
        const LoopPosition p = Locate(s, time);
        progress = static_cast<float>(p.within / s.duration);
        // Reversed before easing, so the way back retraces the same curve. A Yoyo with 2 loops
        // ends at progress 0, on its start value.
        if (!p.forward)
            progress = 1 - progress;
    }
    // Start runs once, at the first render after the delay; later loops reuse the same start
    // values.
    if (!s.started) {
        s.started = true;
        s.driver->Start();
    }
    // A tween that stands still writes nothing, so it never fights another tween of the property.
    if (progress == s.lastProgress)
        return;
    s.lastProgress = progress;
    s.driver->Apply(EvaluateEase(s.ease, progress));
}

void TweenRunner::Finish(std::uint32_t index) {
    TweenSlot& s = _slots[index];
    // Marked dead before the callback, so the handle already reads inactive there and a Kill from
    // inside does nothing.
    MarkDead(s);
    Fire(index, s.onComplete, "Tween completion");
}

// Exceptions are logged and stop here, so one failing callback doesn't end the walk. The result
// says whether the owner is still live, as the callback may have killed it.
bool TweenRunner::Fire(std::uint32_t ownerIndex, TweenCallback& callback, const char* where) {
    // Called in place: slots are released only by Compact, after the walk.
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            LogException(where, e);
        } catch (...) {
            LogUnknownException(where);
        }
    }
    return _slots[ownerIndex].state == TweenSlot::State::Live;
}

void TweenRunner::KillTween(std::uint32_t index, bool complete) {
    TweenSlot& s = _slots[index];
    if (s.state != TweenSlot::State::Live)
        return;
    // A nested tween is dropped without its end value or completion, even with complete set.
    if (!complete || s.parent != TweenSlot::NoParent) {
        MarkDead(s);
        return;
    }
    // An endless tween has no end to render, so it gets one: duration 2 with 5 seconds played is
    // in loop 2, which makes 3 loops and an end at 6. Still in its delay, it gets one loop.
    if (s.loops < 0 && s.duration > 0) {
        const double played = s.elapsed > s.delay ? s.elapsed - s.delay : 0;
        s.loops = static_cast<int>(Locate(s, played).loop + 1);
    }
    try {
        Render(index, Span(s));
    } catch (const std::exception& e) {
        LogException("Tween update", e);
    } catch (...) {
        LogUnknownException("Tween update");
    }
    // A throwing setter was only logged, so the completion still runs here, unlike in Advance.
    if (s.state == TweenSlot::State::Live)
        Finish(index);
}

// Takes the whole tree below a sequence with it. Drivers and callbacks stay in their slots until
// Release.
void TweenRunner::MarkDead(TweenSlot& slot) {
    slot.state = TweenSlot::State::Dead;
    for (const SequenceEntry& e : slot.entries) {
        if (e.callback)
            continue;
        if (TweenSlot* child = FindLive(e.index, e.generation))
            MarkDead(*child);
    }
}

int TweenRunner::KillTweensOf(const EngineObject& target, bool complete) {
    int killed = 0;
    // Completions may add tweens; those are new and are left alone.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _active[i];
        const TweenSlot& s = _slots[index];
        if (s.state != TweenSlot::State::Live || s.parent != TweenSlot::NoParent)
            continue;
        if (s.targetSlot != target.SlotIndex() || s.targetGeneration != target.SlotGeneration())
            continue;
        KillTween(index, complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::KillAll() {
    // Marking runs no completions, so nothing is appended to the list during this loop.
    for (std::uint32_t index : _active) {
        TweenSlot& s = _slots[index];
        if (s.state == TweenSlot::State::Live && s.parent == TweenSlot::NoParent)
            MarkDead(s);
    }
}

void TweenRunner::Release(std::uint32_t index) {
    TweenSlot& s = _slots[index];
    if (s.state == TweenSlot::State::Free)
        return;
    // Children go first, while the entries naming them still exist. The generation check spares a
    // slot that has passed to another tween.
    for (const SequenceEntry& e : s.entries) {
        if (!e.callback && e.index < _slots.size() && _slots[e.index].generation == e.generation)
            Release(e.index);
    }
    s.Reset();
    _free.push_back(index);
}

// Shifts the kept indices forward in place and in order: 4, 7, 2 with 7 dead becomes 4, 2. Nested
// tweens leave the list here and are released through their sequence.
void TweenRunner::Compact() {
    std::size_t kept = 0;
    for (const std::uint32_t index : _active) {
        const TweenSlot& s = _slots[index];
        if (s.state == TweenSlot::State::Free || s.parent != TweenSlot::NoParent)
            continue; // a sequence owns it
        if (s.state == TweenSlot::State::Dead) {
            Release(index);
            continue;
        }
        _active[kept++] = index;
    }
    _active.resize(kept);
}

} // namespace engine
