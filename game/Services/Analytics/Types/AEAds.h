#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/Services/Analytics/AnalyticsEvent.h"
#include "game/Services/Analytics/Types/ParamAEAds.h"

namespace game {

// A rewarded video was asked for or finished. Event name "Ads".
class AEAds : public AnalyticsEvent {
  public:
    static constexpr std::string_view EventKey = "Ads";

    AEAds(ParamAEAds param, std::optional<std::string> value)
        : AnalyticsEvent(game::ToString(param), std::move(value)) {
        SetEventName(std::string(EventKey));
    }
};

} // namespace game
