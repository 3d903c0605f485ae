#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

// The level's tutorial overlay, told when a screen covers the level and when it closes.
class IGameView : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // The screen that covered the level has closed.
    virtual void OnEnter() = 0;
    // A screen now covers the level.
    virtual void OnExit() = 0;
};

} // namespace game
