#pragma once
#include <cstdint>
#include <string>

namespace game {

// Event names of AnalyticsSystem's spare overloads, which nothing calls.
enum class AnalyticEventType : std::int32_t {
    Game_Test = 0,
    Tutorial = 1,
    Level = 2,
    Ads = 3,
};

// The declared name; a value outside the enumeration gives its number.
inline std::string ToString(AnalyticEventType value) {
    switch (value) {
    case AnalyticEventType::Game_Test:
        return "Game_Test";
    case AnalyticEventType::Tutorial:
        return "Tutorial";
    case AnalyticEventType::Level:
        return "Level";
    case AnalyticEventType::Ads:
        return "Ads";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace game
