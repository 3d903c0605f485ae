#pragma once
#include <cstdint>
#include <string>

namespace game {

// Parameters of AEGameLevel: box taps and item moves on one level.
// Only the names travel; the numbers never leave the device.
enum class ParamGameLevel : std::int32_t {
    Box = 0,
    TakeItem = 1,
    PutOnItem = 2,
    FindItem = 3,
};

// The declared name; a value outside the enumeration gives its number.
inline std::string ToString(ParamGameLevel value) {
    switch (value) {
    case ParamGameLevel::Box:
        return "Box";
    case ParamGameLevel::TakeItem:
        return "TakeItem";
    case ParamGameLevel::PutOnItem:
        return "PutOnItem";
    case ParamGameLevel::FindItem:
        return "FindItem";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace game
