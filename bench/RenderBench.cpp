/*
 * Times a synthetic 1080x1920 frame of sprites, rectangles, partly filled rings and labels, once
 * built and drawn, and once only built into a draw list. Both benchmarks fill the list through the
 * same function with fixed arithmetic in place of random numbers, so iterations do identical work.
 * Pictures are written to a temporary directory that must exist for as long as a platform loads
 * from it. Warm-up frames come before the allocation counter is read, so the counters describe
 * steady frames.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/DrawList.h"

// Counts every C++ heap allocation (SDL's own mallocs are not counted).
#include "bench/support/CountingAllocator.h"

namespace {

using namespace engine;

constexpr int ItemKinds = 4;
const char* const ItemColours[ItemKinds] = {"#e53935", "#43a047", "#1e88e5", "#fdd835"};

// Textures are written as SVG at start-up, so the benchmark carries no binary files.
class BenchAssets {
  public:
    BenchAssets() : _dir(std::filesystem::temp_directory_path() / "marrowby-render-bench") {
        std::filesystem::create_directories(_dir);
        for (int i = 0; i < ItemKinds; ++i) {
            _items.push_back("item" + std::to_string(i) + ".svg");
            Write(_items.back(),
                  "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96'><circle cx='48' "
                  "cy='48' r='44' fill='" +
                      std::string(ItemColours[i]) + "'/></svg>");
        }
        Write("ring.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128'><circle cx='64' cy='64' "
              "r='54' fill='none' stroke='#ffcc00' stroke-width='16'/></svg>");
    }
    ~BenchAssets() { std::filesystem::remove_all(_dir); }

    std::string Dir() const { return _dir.string(); }
    // Wraps around the four pictures, so Item(5) is item1.svg. It returns a reference to the
    // stored name, so the lookup itself builds no string.
    const std::string& Item(int i) const { return _items[static_cast<std::size_t>(i % ItemKinds)]; }

  private:
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(_dir / name) << text; }

    std::filesystem::path _dir;
    std::vector<std::string> _items;
};

// 500 world sprites, then 100 UI elements: panels, fills and labels.
void BuildFrame(DrawList& list, const BenchAssets& assets) {
    // The list is reused from frame to frame; without clearing, each frame would append its
    // commands to those of the frame before.
    list.Clear();
    // Multiplying by 37 and 53 before the remainder scatters the sprites without a random
    // generator. Sprite 20 lands at x = 20 + 740 % 500 = 260 and y = 60 + 1060 % 840 = 280. Every
    // third sprite takes a rotation from its index and every fifth is flipped, so those paths are
    // drawn as well.
    for (int i = 0; i < 500; ++i) {
        list.AddSprite(
            {.texture = assets.Item(i),
             .position = {static_cast<float>(20 + (i * 37) % 500), static_cast<float>(60 + (i * 53) % 840)},
             .size = {48, 48},
             .rotation = (i % 3 == 0) ? static_cast<float>(i % 360) : 0.0f,
             .flipX = i % 5 == 0});
    }
    // Four columns, ten rows: panel 5 is in column 1, row 1, at (140, 100).
    for (int i = 0; i < 40; ++i)
        list.AddRect({static_cast<float>(10 + (i % 4) * 130), static_cast<float>(10 + (i / 4) * 90)},
                     {120, 80}, {0.1f, 0.1f, 0.2f, 0.6f});
    // Fill amounts run from 0 to 0.95 in steps of 0.05, so the first ring is empty and none is
    // full.
    for (int i = 0; i < 20; ++i)
        list.AddSprite(
            {.texture = "ring.svg",
             .position = {static_cast<float>(40 + (i % 5) * 110), static_cast<float>(880 - (i / 5) * 70)},
             .size = {64, 64},
             .fill = {FillMethod::Radial360, FillOrigin::Top, 0.05f * static_cast<float>(i), true}});
    static const char* const Labels[] = {"Уровень 12", "00:59", "+1", "Level 12", "Подарок", "1250"};
    // Same grid and size as the panels above, so each label lies on its own panel. Six strings
    // serve 40 labels, which means texts repeat within a frame.
    for (int i = 0; i < 40; ++i)
        list.AddText(
            {.text = Labels[i % 6],
             .rectMin = {static_cast<float>(10 + (i % 4) * 130), static_cast<float>(10 + (i / 4) * 90)},
             .rectSize = {120, 80},
             .fontSize = 24,
             .color = Color::White()});
}

void BM_SoftwareFrame1080x1920(benchmark::State& state) {
    // Declared before the platform so that it is destroyed after it: the picture files stay in
    // place while the platform exists.
    const BenchAssets assets;
    SdlPlatform::Options options;
    options.headless = true;
    options.width = 1080;
    options.height = 1920;
    options.assetsDir = assets.Dir();
    const auto platform = SdlPlatform::Create(options);
    IRenderer& renderer = platform->Renderer();
    DrawList list;
    // Rebuilds the list as well as drawing it, so the timing covers both; BM_BuildDrawList gives
    // the share of the building.
    auto frame = [&] {
        BuildFrame(list, assets);
        renderer.BeginFrame({0.85f, 0.9f, 0.95f, 1});
        renderer.Submit(list);
        renderer.EndFrame();
    };
    // The first frames load textures, render texts and grow the buffers.
    for (int i = 0; i < 3; ++i)
        frame();

    const long long before = bench::g_allocations.load();
    for (auto _ : state)
        frame();
    // Taken right after the loop, before the counter entries below are created, since those may
    // allocate too.
    const long long made = bench::g_allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_SoftwareFrame1080x1920)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList(benchmark::State& state) {
    const BenchAssets assets;
    DrawList list;
    // Grows the list's storage to full size before counting starts.
    BuildFrame(list, assets);
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        BuildFrame(list, assets);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
