#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/Services/Analytics/AnalyticsEvent.h"
#include "game/Services/Analytics/Types/ParamGameLevel.h"

namespace game {

// Box taps and item moves on one level. Event name "GameLevel_<number>" (GameLevel_4).
class AEGameLevel : public AnalyticsEvent {
  public:
    static constexpr std::string_view EventKey = "GameLevel";

    AEGameLevel(ParamGameLevel param, std::optional<std::string> value, std::int32_t levelNumber)
        : AnalyticsEvent(game::ToString(param), std::move(value)) {
        SetEventName(std::string(EventKey) + "_" + std::to_string(levelNumber));
    }
};

} // namespace game
