#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

// The placement sound.
class ISoundEffects : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // An item has been placed.
    virtual void PlayItemOnPlace() = 0;
};

} // namespace game
