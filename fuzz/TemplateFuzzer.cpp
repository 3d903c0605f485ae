// Template files on arbitrary text, loaded from the assets folder as the game loads its
// prefabs, so they may name the real ones and themselves. Bad data may only end in DataError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Errors.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::RegisterOnce();
    const std::string path = FuzzGame::Folder().Write("Input.json", data, size);
    engine::World world;
    engine::AssetDatabase assets(world, FuzzGame::Folder().Dir());
    assets.Attach(world);
    try {
        (void)assets.LoadTemplate(path);
    } catch (const engine::DataError&) {
    }
    return 0;
}
