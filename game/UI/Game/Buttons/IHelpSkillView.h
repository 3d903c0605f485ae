#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

// The player's boosters.
class IHelpSkillView : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // The set of owned boosters has changed.
    virtual void OnUpdateData() = 0;
};

} // namespace game
