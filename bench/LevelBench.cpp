// The largest level played by the real game, headless: the cost of loading its scene, and of a
// steady frame's game logic with every item floating and the compass running, with the heap
// allocations those frames make.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "bench/support/CountingAllocator.h"
#include "engine/app/Application.h"
#include "engine/app/IFrontend.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/sdk/cloud/SqliteCloudBackend.h"
#include "game/GameSetup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Used twice: the script waits this many frames, and the analysis cuts its window from the end of
// the recording by the same number. Both must keep using this constant.
constexpr int SteadyFrames = 600;

// One step of the world, timed from the frontend's two calls around it.
struct Frame {
    double microseconds = 0;
    long long allocations = 0;
    bool sceneChanged = false;
};

// Collects one Frame per pass of the application's loop. PumpEvents opens the measurement and
// Present closes it, so the figures cover whatever the application does between those two calls,
// and no drawing takes place.
class TimingFrontend final : public engine::IFrontend {
  public:
    void PumpEvents(engine::InputState&) override {
        _start = Clock::now();
        _allocations = bench::g_allocations.load();
    }
    void Present(engine::World& world) override {
        Frame f;
        // Time and allocations are read before the scene name is copied and the frame is stored,
        // so this class's own work is not charged to the frame. The next PumpEvents takes new
        // starting values.
        f.microseconds = std::chrono::duration<double, std::micro>(Clock::now() - _start).count();
        f.allocations = bench::g_allocations.load() - _allocations;
        const std::string scene = world.ActiveScene().Name();
        // _scene starts empty, so the first frame with a named scene also counts as a change.
        f.sceneChanged = scene != _scene;
        _scene = scene;
        frames.push_back(f);
    }
    bool SaveScreenshot(const std::string&) override { return false; }

    std::vector<Frame> frames;

  private:
    Clock::time_point _start;
    long long _allocations = 0;
    std::string _scene;
};

// A copy of the game's assets whose catalogue starts with its largest level, so a new player lands in it.
class LargestLevelFirst {
  public:
    LargestLevelFirst() {
        std::string templ = (fs::temp_directory_path() / "marrowby-level-bench-XXXXXX").string();
        if (!mkdtemp(templ.data()))
            throw std::runtime_error("mkdtemp failed");
        dir = templ;
        // The catalogue is edited below, so the work is done on a copy and the source assets stay
        // as they are.
        fs::copy(buildsettings::AssetsDir, dir / "assets", fs::copy_options::recursive);
        const fs::path catalogue = dir / "assets" / "data" / "LevelsFabric.json";
        // The temporary input stream closes at the end of this statement, before the same file is
        // opened for writing.
        auto json = nlohmann::json::parse(std::ifstream(catalogue));
        auto& levels = json.at("fields").at("_levels");
        // Moves the last entry, taken here to be the largest level, to the front and keeps the
        // order of the others: [A, B, C] becomes [C, A, B]. The list must not be empty, or end() -
        // 1 is invalid.
        std::rotate(levels.begin(), levels.end() - 1, levels.end());
        std::ofstream(catalogue) << json.dump(2);
        largest = json.at("fields").at("_levels").at(0).at("asset").get<std::string>();
        // Strips folder and extension: a path ending in levels/Big.json leaves Big.
        largest = fs::path(largest).stem().string();
    }
    // The benchmark puts its run folders under this directory too, so this one call also clears
    // the profiles and scripts.
    ~LargestLevelFirst() { fs::remove_all(dir); }

    fs::path dir;
    std::string largest; // the template's name, which its copy in the scene carries
};

// Follows root, Box, Items in the level's prefab file and returns the number of children there. A
// level without that path gives 0, and the script then has no item taps.
int ItemCount(const fs::path& assets, const std::string& level) {
    const auto json = nlohmann::json::parse(std::ifstream(assets / "prefabs" / "levels" / (level + ".json")));
    for (const auto& child : json.at("root").at("children"))
        if (child.at("name") == "Box")
            for (const auto& box : child.at("children"))
                if (box.at("name") == "Items")
                    return static_cast<int>(box.at("children").size());
    return 0;
}

// A player who owns every booster, so no offer opens and the compass can be used.
void StoreOwnerProfile(const fs::path& dataDir) {
    // Local to this function, so the backend is closed again before the application starts on the
    // same data directory.
    engine::SqliteCloudBackend cloud(dataDir, {0, false});
    // No application loop is running yet, so the main-thread queue is drained here by hand until
    // the task completes. Without that, work posted to the queue would never run and the wait
    // would not end.
    auto wait = [](auto task) {
        while (!task.IsCompleted())
            engine::MainThreadQueue::Main().Drain();
        return task.Result();
    };
    // The order matters: services first, then the sign-in, then the save under the signed-in
    // player.
    wait(cloud.InitializeServices());
    wait(cloud.SignInAnonymously());
    wait(cloud.Save(
        {{"user", R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[)"
                  R"({"Type":0,"Has":true},{"Type":1,"Has":true},{"Type":2,"Has":true},)"
                  R"({"Type":3,"Has":true}]})"}}));
}

// Writes the script and the profile first, since the application reads both once it runs, then
// plays the level to its end and returns the recorded frames.
std::vector<Frame> PlayLargestLevel(const LargestLevelFirst& assets, const fs::path& run) {
    const int items = ItemCount(assets.dir / "assets", assets.largest);
    const std::string box = assets.largest + "/Box";
    // One tap with a longer pause, then one tap per item: a level with 3 items gets 4 taps on the
    // box.
    std::string script = "wait-scene Game 30\nwait 0.5\ntap-object " + box + "\nwait 1\n";
    for (int i = 0; i < items; ++i)
        script += "tap-object " + box + "\nwait 0.6\n";
    // Tapped last, after the item taps, so that the compass is active during the steady frames
    // that follow. It relies on the booster granted in the stored profile.
    script += "tap-object Canvas/MainScreen/Boosters/Compass\nwait 0.2\n";
    script += "wait-frames " + std::to_string(SteadyFrames) + "\nquit\n";
    std::ofstream(run / "play.txt") << script;
    StoreOwnerProfile(run / "data");

    engine::CommandLine options;
    options.headless = true;
    options.dataDir = (run / "data").string();
    options.assetsDir = (assets.dir / "assets").string();
    options.script = (run / "play.txt").string();
    engine::Application app(options);
    TimingFrontend frontend;
    if (app.Run(frontend, game::Setup) != 0)
        throw std::runtime_error("the scripted play failed");
    return frontend.frames;
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v)
        sum += x;
    // An empty list gives 0 instead of a division by zero.
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// One iteration is a complete scripted play, of which only the steady frames are reported as time.
// The asset copy is shared by the iterations; the run directory is not.
void BM_LargestLevel(benchmark::State& state) {
    engine::Log::SetStderr(false);
    LargestLevelFirst assets;
    int run = 0;
    for (auto _ : state) {
        const fs::path dir = assets.dir / ("run" + std::to_string(run++));
        fs::create_directories(dir / "data");
        const auto frames = PlayLargestLevel(assets, dir);
        // The level scene arrives in the last frame that changed the scene.
        double load = 0;
        for (const auto& f : frames)
            if (f.sceneChanged)
                load = f.microseconds;
        // The steady window: the last frames, after the compass started (the first 10 settle).
        std::vector<double> logic;
        long long framesAllocating = 0, allocations = 0;
        // Starts 590 frames before the end and leaves out the very last one, so 589 frames are
        // examined. The recording must hold at least 590, which the 600 waited frames provide.
        for (auto f = frames.end() - (SteadyFrames - 10); f != frames.end() - 1; ++f) {
            logic.push_back(f->microseconds);
            // Adds 1 for a frame that allocated at all, while the next line adds up the amounts:
            // one frame making 50 allocations gives 1 and 50.
            framesAllocating += f->allocations > 0;
            allocations += f->allocations;
        }
        std::sort(logic.begin(), logic.end());
        // Manual time is given in seconds, hence the division: a mean of 500 microseconds is
        // passed as 0.0005. Boot, scene load and the item taps do not enter the reported time.
        state.SetIterationTime(Mean(logic) / 1e6);
        state.counters["scene_load_ms"] = load / 1000;
        state.counters["frame_logic_us_mean"] = Mean(logic);
        // Needs the sorted list. For 589 frames the index is 589 * 99 / 100 = 583, which leaves
        // five slower frames above it.
        state.counters["frame_logic_us_p99"] = logic[logic.size() * 99 / 100];
        state.counters["steady_frames"] = static_cast<double>(logic.size());
        state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
        state.counters["allocations"] = static_cast<double>(allocations);
    }
}
// The iteration count is fixed because one iteration takes many seconds of play. Counters are
// assigned and not summed, so they show the last play.
BENCHMARK(BM_LargestLevel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
