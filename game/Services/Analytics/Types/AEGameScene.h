#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/Services/Analytics/AnalyticsEvent.h"
#include "game/Services/Analytics/Types/ParamGameScene.h"

namespace game {

// A scene was entered or left. Event name "GameScene".
class AEGameScene : public AnalyticsEvent {
  public:
    static constexpr std::string_view EventKey = "GameScene";

    AEGameScene(ParamGameScene param, std::optional<std::string> value)
        : AnalyticsEvent(game::ToString(param), std::move(value)) {
        SetEventName(std::string(EventKey));
    }
};

} // namespace game
