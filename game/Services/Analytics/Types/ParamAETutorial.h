#pragma once
#include <cstdint>
#include <string>

namespace game {

// Parameters of AETutorial: which tutorial the step belongs to.
// Only the names travel; the numbers never leave the device.
enum class ParamAETutorial : std::int32_t {
    Tutorial_1 = 0,
    Tutorial_2 = 1,
    Tutorial_3 = 2,
};

// The declared name; a value outside the enumeration gives its number.
inline std::string ToString(ParamAETutorial value) {
    switch (value) {
    case ParamAETutorial::Tutorial_1:
        return "Tutorial_1";
    case ParamAETutorial::Tutorial_2:
        return "Tutorial_2";
    case ParamAETutorial::Tutorial_3:
        return "Tutorial_3";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace game
