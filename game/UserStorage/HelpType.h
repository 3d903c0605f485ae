#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/data/FieldVisitor.h"

namespace game {

// The four booster kinds. The stored profile keeps the number, not the name.
enum class HelpType : std::int32_t {
    Magnet = 0,
    Freeze = 1,
    Compass = 2,
    Backlight = 3,
};

} // namespace game

// Data files, logs and analytics name a booster kind by its declared name: the one list of them.
template <> struct engine::EnumNames<game::HelpType> {
    static constexpr const char* Names[] = {"Magnet", "Freeze", "Compass", "Backlight"};
};
static_assert(std::size(engine::EnumNames<game::HelpType>::Names) ==
                  static_cast<std::size_t>(game::HelpType::Backlight) + 1,
              "every booster kind has a name");

namespace game {

// The declared name ("Magnet"...); a value outside the enumeration gives its number.
inline std::string ToString(HelpType value) {
    const auto& names = engine::EnumNames<HelpType>::Names;
    const auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < std::size(names))
        return names[index];
    return std::to_string(index);
}

} // namespace game
