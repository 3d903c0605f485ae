/*
 * Builds sequence timelines and plays them at a given time. AddStep and AddCallback insert entries
 * sorted by start time and stretch the duration. RenderSequence turns a time into a loop and a
 * position, closes the old loop when the loop changed, and hands positions to Pass, which calls
 * VisitStep on the entries in order. The entry flags fired and completeFired keep a callback or
 * completion from repeating within a forward pass, and ResetPass clears them for a new one. User
 * code can end the sequence midway, so Pass and VisitStep return false to stop the walk.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

// The sequence half of TweenRunner: building timelines and playing them.
namespace engine {

// A stale handle or a plain tween gives null silently; a sequence that has started gives null and
// an error.
TweenSlot* TweenRunner::BuildableSequence(std::uint32_t sequence, std::uint32_t generation) {
    TweenSlot* seq = FindLive(sequence, generation);
    if (!seq || !seq->isSequence)
        return nullptr;
    if (seq->started) {
        Log::Error("Tween sequence: steps cannot be added once the sequence plays");
        return nullptr;
    }
    return seq;
}

void TweenRunner::AddStep(std::uint32_t sequence, std::uint32_t generation, float at,
                          const TweenHandle& tween) {
    TweenSlot* seq = BuildableSequence(sequence, generation);
    if (!seq)
        return;
    TweenSlot* child = tween.Runner() == this ? FindLive(tween._index, tween._generation) : nullptr;
    if (!child) {
        Log::Error("Tween sequence: the tween to add is not active in this runner");
        return;
    }
    // A nonzero elapsed also refuses a top-level tween that is still waiting out its delay.
    if (child->parent != TweenSlot::NoParent || child->started || child->elapsed > 0) {
        Log::Error("Tween sequence: the tween to add already plays or belongs to a sequence");
        return;
    }
    // Walks from the sequence up through its parents, so indirect cycles are refused as well as
    // adding a sequence to itself.
    for (std::uint32_t p = sequence; p != TweenSlot::NoParent; p = _slots[p].parent) {
        if (p == tween._index) {
            Log::Error("Tween sequence: a sequence cannot contain itself");
            return;
        }
    }
    at = std::max(at, 0.0f);
    child->parent = sequence;
    SequenceEntry entry;
    // The child's delay becomes part of its start time. With at 1, delay 0.5 and a span of 2, the
    // entry starts at 1.5 and ends at 3.5, so a shorter sequence grows to 3.5.
    entry.at = at + std::max(child->delay, 0.0f);
    entry.index = tween._index;
    entry.generation = tween._generation;
    const float end = entry.at + static_cast<float>(Span(*child));
    // Steps stay sorted by start time (ties in the order added), so a long frame plays them in time order.
    auto& entries = seq->entries;
    auto where = std::upper_bound(entries.begin(), entries.end(), entry.at,
                                  [](float t, const SequenceEntry& e) { return t < e.at; });
    entries.insert(where, std::move(entry));
    seq->duration = std::max(seq->duration, end);
    // Keeps the time before the delay (1 in that example, not 1.5), so a joined tween adds just
    // its own delay.
    seq->joinAt = at;
}

void TweenRunner::AddCallback(std::uint32_t sequence, std::uint32_t generation, float at,
                              TweenCallback callback) {
    TweenSlot* seq = BuildableSequence(sequence, generation);
    if (!seq || !callback)
        return;
    SequenceEntry entry;
    entry.at = std::max(at, 0.0f);
    entry.callback = std::move(callback);
    auto& entries = seq->entries;
    auto where = std::upper_bound(entries.begin(), entries.end(), entry.at,
                                  [](float t, const SequenceEntry& e) { return t < e.at; });
    // A callback later than the last step lengthens the sequence, so the playhead can reach it.
    // joinAt stays as it was.
    seq->duration = std::max(seq->duration, entry.at);
    entries.insert(where, std::move(entry));
}

void TweenRunner::ResetPass(TweenSlot& sequence) {
    for (SequenceEntry& e : sequence.entries) {
        e.fired = false;
        if (TweenSlot* child = e.callback ? nullptr : FindLive(e.index, e.generation))
            child->completeFired = false;
    }
}

void TweenRunner::RenderSequence(std::uint32_t index, double time) {
    TweenSlot& s = _slots[index];
    if (s.duration <= 0) {
        // With no length there are no loops to locate, so the flags are cleared before the first
        // pass alone; later passes at 0 do not repeat the callbacks.
        if (!s.started)
            ResetPass(s);
        Pass(index, 0);
        return;
    }
    const LoopPosition p = Locate(s, time);
    if (s.lastLoop < 0) {
        ResetPass(s);
    } else if (p.loop != s.lastLoop) {
        // Close the loop we were in (its remaining steps and callbacks), then enter the new one.
        const bool wasForward = s.loopType == LoopType::Restart || s.lastLoop % 2 == 0;
        const double closedAt = wasForward ? s.duration : 0;
        // With duration 2, a restart closes at 2 and opens at 0, so a second pass rewinds. A loop
        // that turns back closes and opens at 2, and one pass is enough.
        const double opensAt = p.forward ? 0 : s.duration;
        if (!Pass(index, closedAt))
            return;
        if (opensAt != closedAt && !Pass(index, opensAt))
            return; // a restart rewinds every step
        // Must follow the closing pass: cleared earlier, callbacks that had already run in the old
        // loop would run again there. Backward loops fire nothing, so they need no reset.
        if (p.forward)
            ResetPass(s);
    }
    s.lastLoop = p.loop;
    // In a backward loop, within counts from the end: duration 2 and within 0.5 give position 1.5.
    Pass(index, p.forward ? p.within : s.duration - p.within);
}

bool TweenRunner::Pass(std::uint32_t index, double at) {
    TweenSlot& seq = _slots[index];
    // lastTime starts at -1, so a first pass at 0 counts as forward and fires entries placed at 0.
    const bool forward = at >= seq.lastTime;
    seq.lastTime = at;
    // Set before any step runs, so a callback cannot add entries to this sequence and move the
    // vector the loop below refers into.
    seq.started = true;
    // Forward passes run steps in time order; backward ones in reverse, so rewinds leave
    // each property at the start value of its earliest step.
    const std::size_t n = seq.entries.size();
    for (std::size_t k = 0; k < n; ++k) {
        SequenceEntry& e = seq.entries[forward ? k : n - 1 - k];
        if (!VisitStep(index, e, at, forward))
            return false;
    }
    return true;
}

// Brings one entry to the pass time. Returning true lets the pass go on, even when the entry
// itself was skipped or its tween is gone.
bool TweenRunner::VisitStep(std::uint32_t sequence, SequenceEntry& e, double at, bool forward) {
    if (e.callback) {
        if (!forward || e.fired || e.at > at)
            return true;
        // Marked before the call, so a callback that leads back into this sequence does not run
        // itself again.
        e.fired = true;
        return Fire(sequence, e.callback, "Tween sequence callback");
    }
    TweenSlot* child = FindLive(e.index, e.generation);
    if (!child)
        return true;
    if (!TargetAlive(*child)) {
        MarkDead(*child);
        return true;
    }
    double local = at - e.at;
    if (local < 0) {
        if (!child->started)
            return true; // not reached yet: its start values are not read
        // A started step that now lies ahead of the playhead is put back to its start: at 1.5 with
        // the pass at 1, local goes from -0.5 to 0.
        local = 0;
    }
    const double span = Span(*child);
    if (local > span)
        local = span;
    Render(e.index, local);
    if (local < span) {
        // Back before its end, the step may complete again on a later forward pass. A step with
        // span 0 never gets here and completes as soon as it is reached.
        child->completeFired = false;
        return _slots[sequence].state == TweenSlot::State::Live;
    }
    if (!forward || child->completeFired)
        return _slots[sequence].state == TweenSlot::State::Live;
    child->completeFired = true;
    Fire(e.index, child->onComplete, "Tween completion");
    // Asks about the sequence, not the child, because the completion may have ended either; the
    // slot is looked up by index again.
    return _slots[sequence].state == TweenSlot::State::Live;
}

} // namespace engine
