#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/Services/Analytics/AnalyticsEvent.h"
#include "game/Services/Analytics/Types/ParamLevelProgress.h"

namespace game {

// A level was completed, lost, restarted or left. Event name "LevelProgress".
class AELevelProgress : public AnalyticsEvent {
  public:
    static constexpr std::string_view EventKey = "LevelProgress";

    AELevelProgress(ParamLevelProgress param, std::optional<std::string> value)
        : AnalyticsEvent(game::ToString(param), std::move(value)) {
        SetEventName(std::string(EventKey));
    }
};

} // namespace game
