#pragma once
#include <string_view>

namespace engine {
class Component;
}

namespace game {

class ICurrentLevel;
class Level;

// The level the scene plays now. Without one (no service, or the service holds none) this throws
// MissingObjectError "<where>no live level".
game::Level& LiveLevel(const ICurrentLevel* current, std::string_view where);

// As above, "<kind> '<path>': no live level"; the text is built only when it is thrown.
game::Level& LiveLevel(const ICurrentLevel* current, const char* kind, const engine::Component& who);

// As above, worded like a missing field: "<type> on '<path>': no live level".
game::Level& LiveLevel(const ICurrentLevel* current, const engine::Component& who);

} // namespace game
