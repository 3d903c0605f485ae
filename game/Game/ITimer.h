#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

// The level's countdown; it runs only between OnStartTimer and OnStopTimer.
class ITimer : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // The freeze booster begins to hold the countdown.
    virtual void OnFreezeOn() = 0;
    // The freeze has ended.
    virtual void OnFreezeOff() = 0;
    // Run the countdown.
    virtual void OnStartTimer() = 0;
    // Hold the countdown.
    virtual void OnStopTimer() = 0;
};

} // namespace game
