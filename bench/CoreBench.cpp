// Frame cost of the object model and routines; allocations per steady frame as a counter.
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// Minimal component with one float of work per frame, so the timings mostly show the engine's own
// per-component cost.
class Spinner : public engine::Component {
  public:
    float angle = 0;

  protected:
    void Update() override { angle += engine::Time::DeltaTime() * 90.0f; }
};

// Both parameters are references, so all routines of one benchmark share a single wait object and
// a single counter. The loop has no exit: a started routine is still suspended at co_await when
// its world goes away.
engine::Routine Pulse(engine::WaitForSeconds& wait, int& beats) {
    while (true) {
        ++beats;
        co_await wait;
    }
}

void BM_FrameWith1000Components(benchmark::State& state) {
    engine::ComponentRegistry::Register<Spinner>("Spinner");
    engine::World world;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* o = world.CreateObject("Obj");
        for (int k = 0; k < 10; ++k)
            o->AddComponent<Spinner>();
    }
    // Stepped once before the counter is read, so one-off first-frame work stays out of
    // allocs/frame.
    world.Step(1.0f / 60); // first frames
    const long long before = bench::g_allocations.load();
    for (auto _ : state)
        world.Step(1.0f / 60);
    // Since C++17 the right side of an assignment is evaluated first, so the counter is read
    // before the new map entry allocates. 3000 allocations over 1000 iterations report 3.
    state.counters["allocs/frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWith1000Components);

void BM_Start10000Routines(benchmark::State& state) {
    engine::ComponentRegistry::Register<Spinner>("Spinner");
    // World construction, the 10000 starts and the teardown all sit inside the timed loop. The
    // world is never stepped, so the half-second wait never elapses.
    for (auto _ : state) {
        engine::World world;
        auto* host = world.CreateObject("Host")->AddComponent<Spinner>();
        engine::WaitForSeconds wait(0.5f);
        int beats = 0;
        for (int i = 0; i < 10000; ++i)
            host->StartRoutine(Pulse(wait, beats));
        benchmark::DoNotOptimize(beats);
    }
}
BENCHMARK(BM_Start10000Routines);

void BM_FrameWith10000RunningRoutines(benchmark::State& state) {
    engine::ComponentRegistry::Register<Spinner>("Spinner");
    engine::World world;
    auto* host = world.CreateObject("Host")->AddComponent<Spinner>();
    // Equal to the step length used below, which is what makes all 10000 routines due in each
    // step.
    engine::WaitForSeconds wait(1.0f / 60); // resumes every frame
    int beats = 0;
    for (int i = 0; i < 10000; ++i)
        host->StartRoutine(Pulse(wait, beats));
    world.Step(1.0f / 60);
    const long long before = bench::g_allocations.load();
    for (auto _ : state)
        world.Step(1.0f / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(beats);
}
BENCHMARK(BM_FrameWith10000RunningRoutines);

} // namespace

BENCHMARK_MAIN();
