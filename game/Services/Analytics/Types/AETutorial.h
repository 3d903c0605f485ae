#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/Services/Analytics/AnalyticsEvent.h"
#include "game/Services/Analytics/Types/ParamAETutorial.h"

namespace game {

// A step of a tutorial. Event name "Tutorial".
class AETutorial : public AnalyticsEvent {
  public:
    static constexpr std::string_view EventKey = "Tutorial";

    // ToString needs the game:: prefix because the inherited member ToString would hide the enum's
    // function. Tutorial_2 with value "3" is reported under "Tutorial" as {"Tutorial_2":"3"}.
    AETutorial(ParamAETutorial param, std::optional<std::string> value)
        : AnalyticsEvent(game::ToString(param), std::move(value)) {
        SetEventName(std::string(EventKey));
    }
};

} // namespace game
