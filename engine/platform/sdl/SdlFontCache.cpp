/*
 * The path is checked at construction, but each size is opened at its first request and then kept.
 * The map owns the fonts, so returned pointers must not be closed by callers.
 */
#include "engine/platform/sdl/SdlFontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {

SdlFontCache::SdlFontCache(std::filesystem::path fontFile) : _file(fontFile.string()) {
    // With an error code, a failing file check ends in the DataError below instead of a
    // filesystem_error.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fontFile, ec))
        throw DataError("Font file not found: '" + _file + "'");
}

SdlFontCache::~SdlFontCache() = default;

TTF_Font* SdlFontCache::Get(int pixelSize) {
    // Requests of 0 or less share the entry for size 1.
    pixelSize = std::max(pixelSize, 1);
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end())
        return it->second.get();
    SdlPtr<TTF_Font> font(TTF_OpenFont(_file.c_str(), pixelSize));
    if (!font)
        throw DataError("Font file '" + _file + "' could not be read: " + TTF_GetError());
    return _fonts.emplace(pixelSize, std::move(font)).first->second.get();
}

} // namespace engine
