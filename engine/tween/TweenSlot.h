#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/InlineDriver.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/SequenceEntry.h"
#include "engine/tween/TweenCallback.h"

namespace engine {

// What one tween or sequence is and where it stands; a plain value, so a reused slot
// starts again from these defaults.
struct TweenSlotState {
    enum class State : std::uint8_t { Free, Live, Dead };
    static constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t generation = 1;
    State state = State::Free;
    bool isSequence = false;
    bool started = false;       // start values captured / first pass done
    bool completeFired = false; // nested: completion ran in the current forward pass
    Ease ease = DefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;      // plays in all; -1 endless
    float duration = 0; // one loop; for a sequence, the end of its last step
    float delay = 0;
    float timeScale = 1;
    double elapsed = 0;      // top level only: seconds played, delay included
    float lastProgress = -1; // tween: progress last written, so a finished tween stops writing
    double lastTime = -1;    // sequence: time of the last pass inside the loop
    long long lastLoop = -1; // sequence: loop of the last pass
    float joinAt = 0;        // sequence: where Join puts the next tween
    std::uint32_t parent = NoParent;
    std::uint32_t targetSlot = 0;
    std::uint32_t targetGeneration = 0;
};

// Pooled storage for one tween or sequence inside a TweenRunner. Slots are reused, and
// keep their buffers when they are: the generation tells a live tween from an earlier
// occupant of the same slot.
struct TweenSlot : TweenSlotState {
    InlineDriver driver;
    std::vector<SequenceEntry> entries;
    TweenCallback onComplete;

    // Back to a free slot of the next generation, keeping the entries' capacity.
    void Reset() {
        std::uint32_t next = generation + 1;
        if (next == 0)
            next = 1; // 0 is the empty handle's
        static_cast<TweenSlotState&>(*this) = TweenSlotState{};
        generation = next;
        driver.Reset();
        entries.clear();
        onComplete = nullptr;
    }
};

} // namespace engine
