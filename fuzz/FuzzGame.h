#pragma once
#include "engine/app/EngineComponents.h"
#include "engine/data/AssetDatabase.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzFolder.h"
#include "game/GameSetup.h"

// What the data harnesses share: the component and asset classes of the engine and the game,
// registered once per process as the game registers them, and the process's assets folder.
class FuzzGame {
  public:
    static const FuzzFolder& Folder() {
        static const FuzzFolder folder;
        return folder;
    }

    static void RegisterOnce() {
        static const bool registered = [] {
            engine::RegisterEngineComponents();
            engine::World world;
            engine::AssetDatabase assets(world, Folder().Dir());
            game::Setup(world, assets);
            return true;
        }();
        (void)registered;
    }
};
