// Frame cost of drawing a scene: the render system turning objects into a draw list, then the
// software renderer drawing it at 1080x1920; allocations per steady frame as a counter.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/Sprite.h"
#include "engine/data/AssetDatabase.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The scene's workload. Changing a count changes what the timings mean, so results compare only
// between runs with equal values.
constexpr int SpriteCount = 500;
constexpr int UiCount = 100; // half images, half texts
constexpr int ItemKinds = 4;
const char* const ItemColours[ItemKinds] = {"#e53935", "#43a047", "#1e88e5", "#fdd835"};

// Pictures are written as SVG at start-up, so the benchmark carries no binary files.
class BenchFiles {
  public:
    BenchFiles() : _dir(std::filesystem::temp_directory_path() / "marrowby-scene-render-bench") {
        std::filesystem::create_directories(_dir);
        for (int i = 0; i < ItemKinds; ++i)
            Write(
                "item" + std::to_string(i) + ".svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" )"
                R"(fill=")" +
                    std::string(ItemColours[i]) + R"("/></svg>)");
        Write("panel.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"><rect x="2" y="2" )"
              R"(width="116" height="56" rx="10" fill="#334466" stroke="#ffffff" stroke-width="3"/></svg>)");
    }
    ~BenchFiles() { std::filesystem::remove_all(_dir); }

    std::string Dir() const { return _dir.string(); }

  private:
    // The unnamed stream is closed when the statement ends, so the picture is fully on disk before
    // the asset database looks for it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(_dir / name) << text; }

    std::filesystem::path _dir;
};

// 500 world sprites seen by a camera, then a screen canvas of 50 images and 50 labels.
class BenchScene {
  public:
    // Builds the entire scene before any timing starts. The engine's component types are
    // registered first, ahead of the objects that use them, and the database is attached before
    // the sprites are loaded through it.
    explicit BenchScene(const BenchFiles& files) : _assets(_world, files.Dir()) {
        RegisterEngineComponents();
        _assets.Attach(_world);
        GameObject* camera = _world.CreateObject("Main Camera");
        // The sprites have z from 0 to 2, so the camera stands apart from all of them on that
        // axis.
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>()->SetMainCamera(true);
        for (int i = 0; i < SpriteCount; ++i)
            AddSprite(i);
        GameObject* canvas = _world.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < UiCount; ++i)
            AddUi(*canvas, i);
        _world.Step(1.0f / 60); // first frame: starts, layout
    }

    World& GetWorld() { return _world; }

  private:
    void AddSprite(int i) {
        GameObject* o = _world.CreateObject("Sprite" + std::to_string(i));
        // Spreads the sprites over x from -2.5 to 2.49 and y from -4.5 to 4.49 without random
        // numbers. Sprite 20 gets x = -2.5 + 240 / 100 = -0.1 and y = -4.5 + 160 / 100 = -2.9. The
        // three z values give the render system different depths to handle.
        o->GetTransform().SetPosition({-2.5f + static_cast<float>((i * 37) % 500) / 100.0f,
                                       -4.5f + static_cast<float>((i * 53) % 900) / 100.0f,
                                       static_cast<float>(i % 3)});
        if (i % 3 == 0)
            o->GetTransform().SetRotationZ(static_cast<float>(i % 360));
        auto* renderer = o->AddComponent<SpriteRenderer>();
        renderer->SetSprite(_assets.Load<Sprite>("item" + std::to_string(i % ItemKinds) + ".svg"));
        // Both the picture and the sorting order follow i % 4, as ItemKinds is also 4, so sprites
        // with the same picture share a sorting order. Changing ItemKinds alone would mix pictures
        // within an order.
        renderer->SetSortingOrder(i % 4);
        renderer->SetFlipX(i % 5 == 0);
    }

    void AddUi(GameObject& canvas, int i) {
        GameObject* o = _world.CreateObject("Ui" + std::to_string(i), &canvas);
        auto* rect = o->AddComponent<RectTransform>();
        // Anchors and pivot all sit at (0, 0), so the anchored position is a plain offset from
        // that corner of the canvas, and the size delta is the element's full size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({120, 60});
        // Four columns, with rows 37 apart. Elements are 60 high, so neighbouring rows overlap by
        // 23. Element 5 is at (142, 47).
        rect->SetAnchoredPosition(
            {static_cast<float>(10 + (i % 4) * 132), static_cast<float>(10 + (i / 4) * 37)});
        // Even elements are images and odd ones labels. Of the images, those divisible by 4 show
        // the panel picture and the others a plain half-transparent colour, which gives 25 of
        // each.
        if (i % 2 == 0) {
            auto* image = o->AddComponent<Image>();
            if (i % 4 == 0)
                image->SetSprite(_assets.Load<Sprite>("panel.svg"));
            else
                image->SetColor({0.1f, 0.1f, 0.2f, 0.6f});
            return;
        }
        static const char* const Labels[] = {"Уровень 12", "00:59", "+1", "Level 12", "Подарок", "1250"};
        auto* text = o->AddComponent<Text>();
        // Only odd i get here, so i is halved first: 1, 3, 5 pick labels 0, 1, 2, and 13 starts
        // again at 0. Using i % 6 directly would reach just three of the six labels.
        text->SetText(Labels[(i / 2) % 6]);
        text->SetColor(Color::White());
    }

    // Must stay above _assets: the database is constructed with this world, and members are
    // destroyed in reverse order, so the world is still there when the database goes.
    World _world;
    AssetDatabase _assets;
};

// Times the render system alone. The world is not stepped inside the loop, so Build works on an
// unchanged scene each time and no component updates enter the figure.
void BM_SceneBuildDrawList(benchmark::State& state) {
    const BenchFiles files;
    BenchScene scene(files);
    RenderSystem system(scene.GetWorld(), false);
    for (int i = 0; i < 3; ++i)
        system.Build(); // the first builds grow the storage

    // Read after the warm-up builds, so storage growth is not counted as a steady-frame
    // allocation.
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        system.Build();
        // Makes the compiler treat the list's data as used, so the result of Build cannot be
        // dropped as dead.
        benchmark::DoNotOptimize(system.List().Commands().data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(system.List().Size());
}
BENCHMARK(BM_SceneBuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_SceneBuildAndDrawSoftware1080x1920(benchmark::State& state) {
    // Declared first and so destroyed last: both the scene's asset database and the platform are
    // pointed at this directory.
    const BenchFiles files;
    BenchScene scene(files);
    SdlPlatform::Options options;
    options.headless = true;
    options.width = 1080;
    options.height = 1920;
    // The platform gets the same directory as the scene's asset database, so picture names from
    // the draw list resolve to the files the sprites were loaded from.
    options.assetsDir = files.Dir();
    const auto platform = SdlPlatform::Create(options);
    IRenderer& renderer = platform->Renderer();
    RenderSystem system(scene.GetWorld(), false);
    // Build comes first because the clear colour and the list handed to the renderer are both read
    // from the system afterwards. Subtracting the BM_SceneBuildDrawList time gives a rough cost
    // for the drawing alone.
    auto frame = [&] {
        system.Build();
        renderer.BeginFrame(system.ClearColor());
        renderer.Submit(system.List());
        renderer.EndFrame();
    };
    // The first frames load textures, render texts and grow the buffers.
    for (int i = 0; i < 3; ++i)
        frame();

    const long long before = bench::g_allocations.load();
    for (auto _ : state)
        frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    // Size of the list left by the last build, which is one frame's commands and not a total over
    // the iterations.
    state.counters["commands"] = static_cast<double>(system.List().Size());
}
BENCHMARK(BM_SceneBuildAndDrawSoftware1080x1920)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
