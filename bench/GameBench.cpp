// Event-bus dispatch cost per subscriber, and the cold start of the headless game to its
// first frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/IFrontend.h"
#include "engine/core/Log.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/ITimer.h"
#include "game/GameSetup.h"

namespace {

using game::EventBusSystem::EventBus;
using game::EventBusSystem::GlobalSubscriber;

// Only OnStartTimer does any work, because it is the one call the benchmark raises; the empty
// overrides complete the interface.
class Countdown final : public GlobalSubscriber<game::ITimer> {
  public:
    int starts = 0;
    void OnFreezeOn() override {}
    void OnFreezeOff() override {}
    void OnStartTimer() override { ++starts; }
    void OnStopTimer() override {}
};

void BM_EventBusDispatch(benchmark::State& state) {
    // Held by pointer so that a subscriber keeps its address while the vector grows: Subscribe and
    // the later Unsubscribe must be given the same object.
    std::vector<std::unique_ptr<Countdown>> subscribers;
    for (int i = 0; i < state.range(0); ++i) {
        subscribers.push_back(std::make_unique<Countdown>());
        EventBus::Subscribe(*subscribers.back());
    }
    for (auto _ : state)
        EventBus::RaiseEvent<game::ITimer>([](game::ITimer& t) { t.OnStartTimer(); });
    // With 256 subscribers, 1000 iterations count as 256000 items, so items per second can be
    // compared between the three sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0)); // items = deliveries
    // The bus is reached through static calls, not through an object owned here. Subscribers are
    // taken off before the vector frees them, so the next size does not also deliver to these.
    for (auto& s : subscribers)
        EventBus::Unsubscribe(*s);
}
BENCHMARK(BM_EventBusDispatch)->Arg(1)->Arg(16)->Arg(256);

// Boot, project scope, the start-up scene and one frame, on a fresh data dir each time.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    engine::Log::SetStderr(false);
    // mkdtemp overwrites the six X characters in place, so it needs this writable string and not a
    // literal.
    std::string templ = (std::filesystem::temp_directory_path() / "marrowby-bench-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path dir = templ;
    std::ofstream(dir / "one-frame.txt") << "wait-frames 1\n";
    int run = 0;
    for (auto _ : state) {
        engine::CommandLine options;
        options.headless = true;
        // Gives data0, data1 and so on, so no iteration finds a profile saved by an earlier one.
        options.dataDir = (dir / ("data" + std::to_string(run++))).string();
        options.script = (dir / "one-frame.txt").string();
        // Application and frontend live inside the loop, so the time covers construction, the run
        // and teardown.
        engine::Application app(options);
        engine::NullFrontend frontend;
        if (app.Run(frontend, game::Setup) != 0)
            state.SkipWithError("the game did not start");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
