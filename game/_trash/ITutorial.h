#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

// Declares nothing; kept because the bus catalogue names it. Nothing implements or raises it.
class ITutorial : public virtual EventBusSystem::IGlobalSubscriber {};

} // namespace game
