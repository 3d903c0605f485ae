#pragma once
#include <cstdint>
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

// Data files name a booster kind by its declared name.
template <>
struct engine::EnumNames<game::HelpType> {
    static constexpr const char* Names[] = {"Magnet", "Freeze", "Compass", "Backlight"};
};

namespace game {

// The declared name ("Magnet"...); a value outside the enumeration gives its number.
inline std::string ToString(HelpType value) {
    switch (value) {
    case HelpType::Magnet:
        return "Magnet";
    case HelpType::Freeze:
        return "Freeze";
    case HelpType::Compass:
        return "Compass";
    case HelpType::Backlight:
        return "Backlight";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace game
