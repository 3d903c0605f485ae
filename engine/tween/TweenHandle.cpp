/*
 * Lets callers control a tween without holding a pointer to it or its runner. Each call resolves
 * the runner from its object slot and generation, then looks up the tween's slot in the same way.
 * Setters write straight into that slot, where the runner reads the values on its next step.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenRunner.h"

namespace engine {

TweenHandle::TweenHandle(const TweenRunner& runner, std::uint32_t index, std::uint32_t generation)
    : _runnerSlot(runner.SlotIndex()), _runnerGeneration(runner.SlotGeneration()), _index(index),
      _generation(generation) {}

TweenRunner* TweenHandle::Runner() const {
    // The slot of a live object is only ever the runner that made this handle.
    return static_cast<TweenRunner*>(EngineObject::Resolve(_runnerSlot, _runnerGeneration));
}

bool TweenHandle::IsActive() const {
    const TweenRunner* runner = Runner();
    return runner && runner->FindLive(_index, _generation);
}

// The live check must come first: KillTween takes only an index and would otherwise stop whichever
// tween now uses the slot.
void TweenHandle::Kill(bool complete) {
    TweenRunner* runner = Runner();
    if (runner && runner->FindLive(_index, _generation))
        runner->KillTween(_index, complete);
}

// Negative scales become 0, which holds a tween on the runner's own list in place, still active.
TweenHandle& TweenHandle::SetTimeScale(float scale) {
    TweenRunner* runner = Runner();
    if (TweenSlot* s = runner ? runner->FindLive(_index, _generation) : nullptr)
        s->timeScale = scale > 0 ? scale : 0;
    return *this;
}

// Replaces an earlier callback; only one is kept.
TweenHandle& TweenHandle::OnComplete(TweenCallback callback) {
    TweenRunner* runner = Runner();
    if (TweenSlot* s = runner ? runner->FindLive(_index, _generation) : nullptr)
        s->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    TweenRunner* runner = Runner();
    if (TweenSlot* s = runner ? runner->FindLive(_index, _generation) : nullptr)
        s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    TweenRunner* runner = Runner();
    if (TweenSlot* s = runner ? runner->FindLive(_index, _generation) : nullptr) {
        s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        s->loopType = type;
    }
    return *this;
}

// The delay is subtracted from the elapsed time at each step, so changing it during play moves the
// tween: 1 second elapsed with a delay of 0.5 plays at 0.5.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    TweenRunner* runner = Runner();
    if (TweenSlot* s = runner ? runner->FindLive(_index, _generation) : nullptr)
        s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

// An ended tween also gives 0, as a paused one does; IsActive tells them apart.
float TweenHandle::TimeScale() const {
    const TweenRunner* runner = Runner();
    const TweenSlot* s = runner ? runner->FindLive(_index, _generation) : nullptr;
    return s ? s->timeScale : 0;
}

} // namespace engine
