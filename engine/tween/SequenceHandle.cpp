/*
 * Builds a sequence's timeline through a handle. The methods resolve the runner first, then pass
 * it the sequence's index and generation with a time taken from the sequence's slot or from the
 * caller. If the runner is gone they change nothing, and they return the handle so calls can be
 * chained.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenRunner.h"

namespace engine {

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (TweenRunner* runner = Runner()) {
        // The slot's duration is the timeline's current end, so the new step starts where the
        // sequence ended until now.
        const TweenSlot* s = runner->FindLive(_index, _generation);
        runner->AddStep(_index, _generation, s ? s->duration : 0, tween);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (TweenRunner* runner = Runner()) {
        const TweenSlot* s = runner->FindLive(_index, _generation);
        runner->AddStep(_index, _generation, s ? s->joinAt : 0, tween);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& tween) {
    if (TweenRunner* runner = Runner())
        runner->AddStep(_index, _generation, atTime, tween);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    TweenRunner* runner = Runner();
    // Only the length grows, with no entry added: after 2 seconds of steps, an interval of 0.5
    // makes the next Append start at 2.5. Negative seconds add nothing.
    if (TweenSlot* s = runner ? runner->BuildableSequence(_index, _generation) : nullptr)
        s->duration += seconds > 0 ? seconds : 0;
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    if (TweenRunner* runner = Runner()) {
        const TweenSlot* s = runner->FindLive(_index, _generation);
        runner->AddCallback(_index, _generation, s ? s->duration : 0, std::move(callback));
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, TweenCallback callback) {
    if (TweenRunner* runner = Runner())
        runner->AddCallback(_index, _generation, atTime, std::move(callback));
    return *this;
}

// Leaves out loops and the sequence's own delay; an ended sequence gives 0.
float SequenceHandle::Duration() const {
    const TweenRunner* runner = Runner();
    const TweenSlot* s = runner ? runner->FindLive(_index, _generation) : nullptr;
    return s ? s->duration : 0;
}

} // namespace engine
