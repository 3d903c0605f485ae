// Scene files on arbitrary text: the tree builder over the game's components, against the real
// assets (templates, sprites, sounds the text names). Bad data may only end in DataError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TreeBuilder.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame::RegisterOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::World world;
    engine::AssetDatabase assets(world, FuzzGame::Folder().Dir());
    assets.Attach(world);
    try {
        const char* file = "scenes/Fuzz.json";
        engine::TreeBuilder::BuildScene(world.ActiveScene(), engine::JsonFile::Parse(text, file), file,
                                        assets);
    } catch (const engine::DataError&) {
    }
    return 0;
}
