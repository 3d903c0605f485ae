#pragma once
#include <cstdint>
#include <string>

namespace game {

// Parameters of AELevelProgress: how a level ended or was left.
// Only the names travel; the numbers never leave the device.
enum class ParamLevelProgress : std::int32_t {
    Completed = 0,
    Lose = 1,
    TimeIsOver = 2,
    Restart = 3,
    ToMainMenu = 4,
};

// The declared name; a value outside the enumeration gives its number.
inline std::string ToString(ParamLevelProgress value) {
    switch (value) {
    case ParamLevelProgress::Completed:
        return "Completed";
    case ParamLevelProgress::Lose:
        return "Lose";
    case ParamLevelProgress::TimeIsOver:
        return "TimeIsOver";
    case ParamLevelProgress::Restart:
        return "Restart";
    case ParamLevelProgress::ToMainMenu:
        return "ToMainMenu";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace game
