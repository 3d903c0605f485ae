// Data assets ({"type": ..., "fields": {...}}) on arbitrary text, loaded from the assets folder
// with every asset class of the engine and the game. Bad data may only end in DataError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Asset.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::RegisterOnce();
    const std::string path = FuzzGame::Folder().Write("Input.json", data, size);
    engine::World world;
    engine::AssetDatabase assets(world, FuzzGame::Folder().Dir());
    assets.Attach(world);
    try {
        (void)assets.Load<engine::Asset>(path);
    } catch (const engine::DataError&) {
    }
    return 0;
}
