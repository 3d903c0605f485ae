#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/app/EngineComponents.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/platform/sdl/SdlFrontend.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldAccess.h"
#include "support/PngPixels.h"
#include "support/TempAssets.h"

namespace testing_support {

// A scene in a world of its own, drawn by the SDL frontend, for the tests that link the SDL
// backend. Assets come from `assetsDir`, or from the temporary `files` when none is given;
// screenshots go to `files`.
class HeadlessScene : public ::testing::Test {
  protected:
    HeadlessScene() : HeadlessScene(std::string{}) {}
    explicit HeadlessScene(std::string assetsDir)
        : _assetsDir(assetsDir.empty() ? files.Dir() : std::move(assetsDir)), assets{world, _assetsDir} {}

    void TearDown() override {
        frontend.reset();
        world.Shutdown();
    }

    // Loads `scene` from `scenesFolder` now, as start-up does, with the engine's components and a fresh
    // clock.
    void Load(const std::string& scene, const std::string& scenesFolder = "scenes") {
        engine::RegisterEngineComponents();
        engine::Time::Reset();
        assets.SetScenesFolder(scenesFolder);
        assets.Attach(world);
        world.LoadScene(scene);
        engine::WorldAccess::FlushSceneLoad(world);
    }

    // Opens the SDL platform (offscreen when `headless`) and a frontend over it.
    void Open(bool headless = true) {
        engine::SdlPlatform::Options options;
        options.headless = headless;
        options.vsync = false;
        options.assetsDir = _assetsDir;
        platform = engine::SdlPlatform::Create(options);
        frontend = std::make_unique<engine::SdlFrontend>(*platform);
    }

    virtual void Frame() {
        world.Step(1.0f / 60);
        frontend->Present(world);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    engine::testing_sdl::PngPixels Shot() {
        const std::string path = files.Dir() + "/shot.png";
        EXPECT_TRUE(frontend->SaveScreenshot(path));
        return engine::testing_sdl::PngPixels(path);
    }

    // In this order: the assets' folder may be `files`.
    TempAssets files;
    std::string _assetsDir;
    engine::World world;
    engine::AssetDatabase assets;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::SdlFrontend> frontend;
};

} // namespace testing_support
