#pragma once
#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCallback.h"

namespace engine {

class TweenRunner;

// Names one tween or sequence of a TweenRunner. Copies name the same tween; once the
// tween has ended (completed, killed, target destroyed) every copy reads inactive and
// every setter does nothing, even after its slot is reused. Safe after the runner is gone.
class TweenHandle {
  public:
    TweenHandle() = default;

    // True while the tween plays or waits out its delay, also inside a running sequence.
    bool IsActive() const;
    // Stops the tween where it is. complete=true first puts it at its end value and runs
    // its completion (an endless loop ends where its current loop ends). A tween inside a
    // sequence is only taken out of it.
    void Kill(bool complete = false);

    // Multiplies the scaled frame time for this tween; may change while it runs. >= 0.
    TweenHandle& SetTimeScale(float scale);
    // Runs once when the tween completes; never when it is killed without completing.
    TweenHandle& OnComplete(TweenCallback callback);
    // Sequences ignore the ease (their steps have their own).
    TweenHandle& SetEase(Ease ease);
    // count plays in all: 1 is no loop, < 0 endless (0 counts as 1). Inside a sequence an
    // endless tween plays once.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Seconds before the first loop; start values are read when it runs out.
    TweenHandle& SetDelay(float seconds);

    float TimeScale() const;
    // Forgets the tween without stopping it.
    void Reset() { *this = TweenHandle(); }

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

  protected:
    friend class TweenRunner;
    TweenHandle(const TweenRunner& runner, std::uint32_t index, std::uint32_t generation);
    TweenRunner* Runner() const;

    std::uint32_t _runnerSlot = 0;
    std::uint32_t _runnerGeneration = 0;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

} // namespace engine
