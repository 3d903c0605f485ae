// Data assets ({"type": ..., "fields": {...}}) on arbitrary text, loaded from the assets folder
// with every asset class of the engine and the game. Bad data may only end in DataError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Asset.h"
#include "fuzz/FuzzGame.h"
#include "game/Levels/LevelsFabric.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::RegisterOnce();
    const std::string path = FuzzGame::Folder().Write("Input.json", data, size);
    engine::World world;
    engine::AssetDatabase assets(world, FuzzGame::Folder().Dir());
    assets.Attach(world);
    try {
        const auto asset = assets.Load<engine::Asset>(path);
        // A catalogue reads its level templates when first used: use it, so they are read too.
        if (const auto* catalogue = dynamic_cast<const game::LevelsFabric*>(asset.get()))
            (void)catalogue->Levels();
    } catch (const engine::DataError&) {
    }
    return 0;
}
