// Picture headers on arbitrary bytes: a PNG's IHDR (input starting with the PNG signature)
// or an SVG's start tag (anything else). A file not understood may only end in DataError;
// a size read must be a real size.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Errors.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder;
    const bool png = size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0;
    const std::string path = folder.Write(png ? "Input.png" : "Input.svg", data, size);
    try {
        const engine::Vec2 pixels = engine::Sprite::FromFile(folder.Dir() + "/" + path, path)->PixelSize();
        if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y) || pixels.x < 0 || pixels.y < 0)
            __builtin_trap();
    } catch (const engine::DataError&) {
    }
    return 0;
}
