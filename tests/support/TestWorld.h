#pragma once
#include <memory>
#include <string>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldAccess.h"
#include "support/Journal.h"
#include "support/TempAssets.h"

namespace testing_support {

// A world over a temporary assets folder, with the journal cleared and errors captured.
class TestWorld {
  public:
    TestWorld() : world(std::make_unique<engine::World>()), assets(*world, files.Dir()) {
        RegisterTestComponents();
        assets.Attach(*world);
        engine::Time::Reset();
        Journal::Main().Take();
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(text);
        });
    }
    ~TestWorld() {
        world.reset();
        engine::Log::RemoveSink(_sink);
    }

    // Writes scenes/<name>.json and loads it now.
    void Load(const std::string& name, const std::string& json) {
        files.Write("scenes/" + name + ".json", json);
        world->LoadScene(name);
        FlushSceneLoad();
    }
    // Runs the pending load now, as start-up does, rather than at the end of a frame.
    void FlushSceneLoad() { engine::WorldAccess::FlushSceneLoad(*world); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            world->Step(dt);
    }
    // This world and its assets, for installing as the platform's.
    engine::PlatformServices Services() {
        engine::PlatformServices services;
        services.world = world.get();
        services.assets = &assets;
        return services;
    }

    TempAssets files;
    std::unique_ptr<engine::World> world;
    engine::AssetDatabase assets;
    std::vector<std::string> errors;

  private:
    int _sink = 0;
};

} // namespace testing_support
