/*
 * Turns text into textures and keeps them by text, pixel size, wrap width and alignment. Get
 * builds the key and calls Render on a miss; EndFrame advances the frame counter that Get stamps
 * on entries and now and then drops the stale ones.
 */
#include "engine/platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <charconv>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlFontCache.h"

namespace engine {
namespace {

// An entry last used at frame 10 survives the sweep at 300 (290 frames old) and goes at 360 (350
// old).
constexpr long long EvictAfterFrames = 300;
constexpr long long EvictEveryFrames = 60;

void AppendNumber(std::string& out, int value) {
    // The longest 32-bit int takes 11 characters, so the conversion cannot run out of room.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

int WrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFontCache& fonts)
    : _renderer(renderer), _fonts(fonts) {}

SdlTextCache::~SdlTextCache() = default;

// The reference survives later insertions, as unordered_map nodes do not move, but not an EndFrame
// that evicts the entry.
const SdlTextCache::Entry& SdlTextCache::Get(std::string_view text, int pixelSize, int wrapPixels,
                                             TextAlign align) {
    // The key is built in a kept buffer, so finding a cached text allocates nothing.
    _key.assign(text);
    // Separates the text from the size; otherwise "a1" at size 2 and "a" at size 12 would both
    // start "a12/".
    _key.push_back('\0');
    AppendNumber(_key, pixelSize);
    _key.push_back('/');
    AppendNumber(_key, wrapPixels);
    _key.push_back('/');
    AppendNumber(_key, static_cast<int>(align));
    auto it = _entries.find(_key);
    // Failed renders are stored too, so they are not retried and logged on every frame.
    if (it == _entries.end())
        it = _entries.emplace(_key, Render(text, pixelSize, wrapPixels, align)).first;
    it->second.lastUsedFrame = _frame;
    return it->second;
}

void SdlTextCache::EndFrame() {
    ++_frame;
    if (_frame % EvictEveryFrames != 0)
        return;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_frame - it->second.lastUsedFrame > EvictAfterFrames)
            it = _entries.erase(it);
        else
            ++it;
    }
}

SdlTextCache::Entry SdlTextCache::Render(std::string_view text, int pixelSize, int wrapPixels,
                                         TextAlign align) {
    Entry entry;
    if (text.empty())
        return entry;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    _text.assign(text);
    TTF_Font* font = nullptr;
    try {
        font = _fonts.Get(pixelSize);
    } catch (const DataError& e) {
        Log::Error(e.what());
        return entry;
    }
    const SDL_Color white{255, 255, 255, 255};
    SdlPtr<SDL_Surface> surface;
    if (wrapPixels > 0 || _text.find('\n') != std::string::npos) {
        // Alignment is state of the font, which other texts share, so it is set before each
        // wrapped render. A wrap width of 0 breaks at newlines only.
        TTF_SetFontWrappedAlign(font, WrappedAlign(align));
        surface.reset(
            TTF_RenderUTF8_Blended_Wrapped(font, _text.c_str(), white, static_cast<Uint32>(wrapPixels)));
    } else {
        surface.reset(TTF_RenderUTF8_Blended(font, _text.c_str(), white));
    }
    if (surface)
        entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    // Also catches a null surface, since the texture then stays null.
    if (!entry.texture) {
        Log::Error("Text '" + _text + "' could not be rendered: " + SDL_GetError());
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = surface->w;
    entry.height = surface->h;
    return entry;
}

} // namespace engine
