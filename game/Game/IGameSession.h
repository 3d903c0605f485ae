#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

// The outcome of the level.
class IGameSession : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // Every item of the level is placed.
    virtual void OnCompleteLevel() = 0;
    // A star has been earned.
    virtual void OnAddStar() = 0;
};

} // namespace game
