#pragma once
#include <cstdint>
#include <string>

namespace game {

// Parameters of AEGameScene: a scene is entered or left.
// Only the names travel; the numbers never leave the device.
enum class ParamGameScene : std::int32_t {
    Enter = 0,
    Exit = 1,
};

// The declared name; a value outside the enumeration gives its number.
inline std::string ToString(ParamGameScene value) {
    switch (value) {
    case ParamGameScene::Enter:
        return "Enter";
    case ParamGameScene::Exit:
        return "Exit";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace game
