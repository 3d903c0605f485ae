// Frame cost of the tween runner with many live tweens; allocations per steady frame as a counter.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/CountingAllocator.h"
#include "engine/math/Vec.h"
#include "engine/scene/EngineObject.h"
#include "engine/tween/TweenRunner.h"

namespace {

// Must stay a multiple of ten: the sequence benchmark splits it into TweenCount / 10 sequences of
// ten steps, here 1000 x 10, and a remainder would leave the last values without a tween.
constexpr int TweenCount = 10000;
constexpr float Frame = 1.0f / 60;

// Runs steady frames and reports how many allocations each one made (expected: 0).
void SteadyFrames(benchmark::State& state, engine::TweenRunner& runner) {
    runner.Update(Frame); // every tween starts and reads its start values
    // Read after the warm-up frame, so allocations from building the tweens and from their first
    // update stay out of the count.
    const long long before = bench::g_allocations.load();
    for (auto _ : state)
        runner.Update(Frame);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(runner.ActiveCount());
}

void BM_Update10000FloatTweens(benchmark::State& state) {
    engine::EngineObject target;
    // Sized once and not resized afterwards, because the getters and setters below hold raw
    // pointers to its elements.
    std::vector<float> values(TweenCount);
    engine::TweenRunner runner;
    runner.Reserve(TweenCount);
    for (int i = 0; i < TweenCount; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        // Durations run from 0.5 s to about 1.5 s (0.5 + 0.0001 * 9999), so the tweens reach their
        // turning points on different frames instead of in one spike.
        runner
            .To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.0001f * static_cast<float>(i),
                &target)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    SteadyFrames(state, runner);
    // Makes the array's storage observable, so the compiler cannot drop the setters' writes as
    // unused.
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Update10000FloatTweens);

void BM_Update10000Vec3Tweens(benchmark::State& state) {
    engine::EngineObject target;
    std::vector<engine::Vec3> values(TweenCount);
    engine::TweenRunner runner;
    runner.Reserve(TweenCount);
    for (int i = 0; i < TweenCount; ++i) {
        engine::Vec3* v = &values[static_cast<std::size_t>(i)];
        // The tweens share one 3 s duration, so unlike the float case their restarts fall
        // together.
        runner.To([v] { return *v; }, [v](engine::Vec3 x) { *v = x; }, engine::Vec3{1, 2, 3}, 3.0f, &target)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    SteadyFrames(state, runner);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Update10000Vec3Tweens);

// 1000 looping cross-fades of ten steps each: 10,000 tweens inside sequences.
void BM_Update1000Sequences(benchmark::State& state) {
    engine::EngineObject target;
    std::vector<float> alphas(TweenCount);
    engine::TweenRunner runner;
    for (int s = 0; s < TweenCount / 10; ++s) {
        engine::SequenceHandle seq = runner.Sequence(&target);
        for (int k = 0; k < 10; ++k) {
            float* a = &alphas[static_cast<std::size_t>(s * 10 + k)];
            // Step k starts at 0.1 * k and lasts 0.1 s, so the ten steps run back to back over one
            // second; even steps fade to 0 and odd ones to 1.
            seq.Insert(0.1f * static_cast<float>(k),
                       runner.To([a] { return *a; }, [a](float x) { *a = x; }, k % 2 ? 1.0f : 0.0f, 0.1f));
        }
        seq.SetLoops(-1, engine::LoopType::Restart).SetTimeScale(1.5f);
    }
    SteadyFrames(state, runner);
    benchmark::DoNotOptimize(alphas.data());
}
BENCHMARK(BM_Update1000Sequences);

} // namespace

BENCHMARK_MAIN();
