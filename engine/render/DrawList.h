#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/SpriteDraw.h"
#include "engine/render/TextDraw.h"

namespace engine {

// A frame's draw commands in canvas pixels, drawn in the order they were added (callers sort).
// Strings are copied in, so views passed to Add* need not outlive the call. Clear() keeps the
// storage, so a frame that adds no more than the last one allocates nothing.
class DrawList {
  public:
    void Clear();
    void Reserve(std::size_t commands, std::size_t stringBytes);

    void AddSprite(const SpriteDraw& sprite);
    // An axis-aligned solid rect; `min` is its top-left corner.
    void AddRect(Vec2 min, Vec2 size, Color color);
    void AddText(const TextDraw& text);
    // Commands added from now on show only inside the rect (canvas pixels), until ClearClip.
    void SetClip(Vec2 min, Vec2 size);
    void ClearClip();

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    std::size_t Size() const { return _commands.size(); }
    bool Empty() const { return _commands.empty(); }
    std::string_view StringOf(const DrawCommand& command) const;

    std::size_t CommandCapacity() const { return _commands.capacity(); }
    std::size_t StringCapacity() const { return _strings.capacity(); }

  private:
    StringRef Store(std::string_view text);
    DrawCommand& Add(DrawKind kind);

    std::vector<DrawCommand> _commands;
    std::string _strings;
    bool _clipped = false;
    Vec2 _clipMin;
    Vec2 _clipSize;
};

} // namespace engine
