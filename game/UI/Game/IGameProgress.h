#pragma once
#include <string>

#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

// The level's progress display.
class IGameProgress : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // New text for the countdown.
    virtual void OnChangeTimer(const std::string& time) = 0;
    // Share of the level's items placed, 0 to 1.
    virtual void OnChangeProgress(float value) = 0;
};

} // namespace game
