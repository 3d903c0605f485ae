#pragma once
#include "engine/tween/TweenHandle.h"

namespace engine {

// A tween made of other tweens placed on a timeline. Build it right after creating it,
// before its first update: a sequence that has started playing takes no more steps.
// A tween added to a sequence leaves the runner's own list and plays on the sequence's
// clock; it reads its start values when the sequence reaches it.
class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;

    // At the current end of the sequence.
    SequenceHandle& Append(const TweenHandle& tween);
    // At the time the previous tween was placed.
    SequenceHandle& Join(const TweenHandle& tween);
    // At a time in seconds from the sequence's start; tweens at the same time play together.
    SequenceHandle& Insert(float atTime, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(TweenCallback callback);
    SequenceHandle& InsertCallback(float atTime, TweenCallback callback);

    // Length of one loop in seconds.
    float Duration() const;

    SequenceHandle& SetTimeScale(float scale) {
        TweenHandle::SetTimeScale(scale);
        return *this;
    }
    SequenceHandle& OnComplete(TweenCallback callback) {
        TweenHandle::OnComplete(std::move(callback));
        return *this;
    }
    SequenceHandle& SetLoops(int count, LoopType type = LoopType::Restart) {
        TweenHandle::SetLoops(count, type);
        return *this;
    }
    SequenceHandle& SetDelay(float seconds) {
        TweenHandle::SetDelay(seconds);
        return *this;
    }

  private:
    friend class TweenRunner;
    using TweenHandle::TweenHandle;
};

} // namespace engine
