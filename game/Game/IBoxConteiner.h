#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

class Item;

// A query to the level's box. The raiser keeps the last subscriber's answer.
class IBoxConteiner : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // Releases the box's next item and returns it; nullptr when the box is empty.
    virtual Item* SpawnItem() = 0;
};

} // namespace game
