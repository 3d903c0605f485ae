/*
 * Records draw calls as flat commands, with their text packed into one shared string buffer. Each
 * Add* call goes through Add, which stamps the current clip state, and Store, which turns a view
 * into an offset and length that StringOf later resolves.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    _commands.clear();
    _strings.clear();
    ClearClip();
}

// Replaces the previous clip rather than intersecting with it; commands already recorded keep
// their own copy.
void DrawList::SetClip(Vec2 min, Vec2 size) {
    _clipped = true;
    _clipMin = min;
    _clipSize = size;
}

void DrawList::ClearClip() {
    _clipped = false;
    _clipMin = {};
    _clipSize = {};
}

// The reference is good only until the next command is added, as that may reallocate the vector.
DrawCommand& DrawList::Add(DrawKind kind) {
    DrawCommand& c = _commands.emplace_back();
    c.kind = kind;
    c.clipped = _clipped;
    c.clipMin = _clipMin;
    c.clipSize = _clipSize;
    return c;
}

void DrawList::Reserve(std::size_t commands, std::size_t stringBytes) {
    _commands.reserve(commands);
    _strings.reserve(stringBytes);
}

void DrawList::AddSprite(const SpriteDraw& sprite) {
    DrawCommand& c = Add(DrawKind::Sprite);
    c.position = sprite.position;
    c.size = sprite.size;
    c.rotation = sprite.rotation;
    c.pivot = sprite.pivot;
    c.color = sprite.color;
    c.flipX = sprite.flipX;
    c.flipY = sprite.flipY;
    c.fill = sprite.fill;
    // Store touches only the string buffer, so `c` is still valid here.
    c.string = Store(sprite.texture);
}

void DrawList::AddRect(Vec2 min, Vec2 size, Color color) {
    DrawCommand& c = Add(DrawKind::Rect);
    c.position = min;
    c.size = size;
    c.color = color;
}

void DrawList::AddText(const TextDraw& text) {
    DrawCommand& c = Add(DrawKind::Text);
    c.position = text.rectMin;
    c.size = text.rectSize;
    c.color = text.color;
    c.fontSize = text.fontSize;
    c.align = text.align;
    c.verticalAlign = text.verticalAlign;
    c.wrap = text.wrap;
    c.string = Store(text.text);
}

// The view points into the buffer, so use it before the next Add* or Clear.
std::string_view DrawList::StringOf(const DrawCommand& command) const {
    return std::string_view(_strings).substr(command.string.offset, command.string.length);
}

// Offsets survive the buffer's reallocation where pointers would not. Storing "ab" and then "hero"
// in an empty list gives {0, 2} and {2, 4}.
StringRef DrawList::Store(std::string_view text) {
    const StringRef ref{static_cast<std::uint32_t>(_strings.size()), static_cast<std::uint32_t>(text.size())};
    _strings.append(text);
    return ref;
}

} // namespace engine
