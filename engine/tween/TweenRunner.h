#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/EngineObject.h"
#include "engine/tween/PropertyDriver.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

// Plays tweens and sequences: one runner per world. The frame loop calls Update once per
// frame with the scaled frame time, so time scale 0 holds every tween. Tweens play in
// creation order and start at the first Update after they were made; completions run
// inside Update, and may create, kill or destroy anything. A tween whose target object
// is destroyed ends silently (no callback). Storage is pooled: a frame that creates and
// ends nothing allocates nothing. It is an engine object so that handles can tell when
// their runner is gone.
class TweenRunner final : public EngineObject {
  public:
    TweenRunner() = default;
    ~TweenRunner() override;

    void Update(float scaledDelta);

    // Tweens a property from its value when the tween starts to `end`: the getter returns
    // a float, Vec2, Vec3 or Color and the setter takes it. `target` (optional) is the
    // object whose death ends the tween and the key for KillTweensOf.
    template <class Get, class Set>
    TweenHandle To(Get getter, Set setter, std::decay_t<std::invoke_result_t<Get&>> end, float duration,
                   const EngineObject* target = nullptr) {
        using Value = std::decay_t<std::invoke_result_t<Get&>>;
        return Make<PropertyDriver<Value, Get, Set>>(duration, target, std::move(getter), std::move(setter),
                                                     end);
    }
    // A tween over a driver of type D built in place from `args` (no allocation while the
    // runner's pool has room and D is small); seconds >= 0, 0 ends at the first update.
    template <class D, class... Args>
    TweenHandle Make(float duration, const EngineObject* target, Args&&... args) {
        const std::uint32_t index = Allocate(target);
        TweenSlot& s = _slots[index];
        try {
            s.driver.Emplace<D>(std::forward<Args>(args)...);
        } catch (...) {
            MarkDead(s);
            throw;
        }
        s.duration = duration > 0 ? duration : 0;
        return HandleOf(index);
    }
    // An empty sequence; fill it before the next Update.
    SequenceHandle Sequence(const EngineObject* target = nullptr);

    // Kills every tween and sequence whose target is `target` (not the steps inside a
    // sequence, which belong to it). Returns how many were killed.
    int KillTweensOf(const EngineObject& target, bool complete = false);
    // Kills everything without callbacks (world shutdown).
    void KillAll();

    // Tweens and sequences that play at top level (steps of sequences not counted).
    std::size_t ActiveCount() const;
    void Reserve(std::size_t tweens);

  private:
    friend class TweenHandle;
    friend class SequenceHandle;

    struct LoopPosition {
        long long loop = 0;
        double within = 0; // seconds into the loop, counted in the loop's direction
        bool forward = true;
    };

    TweenSlot* FindLive(std::uint32_t index, std::uint32_t generation);
    const TweenSlot* FindLive(std::uint32_t index, std::uint32_t generation) const;
    std::uint32_t Allocate(const EngineObject* target);
    TweenHandle HandleOf(std::uint32_t index) const { return {*this, index, _slots[index].generation}; }

    void Advance(std::uint32_t index, float delta);
    void Render(std::uint32_t index, double time);
    void RenderTween(TweenSlot& slot, double time);
    void Finish(std::uint32_t index);
    void KillTween(std::uint32_t index, bool complete);
    void MarkDead(TweenSlot& slot);
    void Release(std::uint32_t index);
    void Compact();
    bool TargetAlive(const TweenSlot& slot) const;
    int EffectiveLoops(const TweenSlot& slot) const;
    double Span(const TweenSlot& slot) const;
    LoopPosition Locate(const TweenSlot& slot, double time) const;

    // Sequences (TweenRunnerSequence.cpp).
    void AddStep(std::uint32_t sequence, std::uint32_t generation, float at, const TweenHandle& tween);
    void AddCallback(std::uint32_t sequence, std::uint32_t generation, float at, TweenCallback callback);
    TweenSlot* BuildableSequence(std::uint32_t sequence, std::uint32_t generation);
    void RenderSequence(std::uint32_t index, double time);
    bool Pass(std::uint32_t index, double at);
    bool VisitStep(std::uint32_t sequence, SequenceEntry& entry, double at, bool forward);
    void ResetPass(TweenSlot& sequence);
    bool Fire(std::uint32_t ownerIndex, TweenCallback& callback, const char* where);

    std::deque<TweenSlot> _slots; // a deque: slots never move while callbacks add more
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _active; // top-level tweens in creation order
    bool _updating = false;
};

} // namespace engine
