#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/Services/Analytics/AnalyticsEvent.h"
#include "game/Services/Analytics/Types/ParamAEHelp.h"

namespace game {

// A booster was bought, used or granted. Event name "Help".
class AEHelp : public AnalyticsEvent {
  public:
    static constexpr std::string_view EventKey = "Help";

    AEHelp(ParamAEHelp param, std::optional<std::string> value)
        : AnalyticsEvent(game::ToString(param), std::move(value)) {
        SetEventName(std::string(EventKey));
    }
};

} // namespace game
