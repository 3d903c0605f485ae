#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

class Item;

// The life of one item of the level; each raise carries the item concerned.
class IBoxItem : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // The item has been snapped into its place.
    virtual void OnAddItemRoom(Item* item) = 0;
    // The box has released the item; its jump begins.
    virtual void OnSpawnItem(Item* item) = 0;
    // The item's jump has ended; it floats and can be taken.
    virtual void OnSpawnCompleted(Item* item) = 0;
    // The player has touched the item.
    virtual void OnTakeItem(Item* item) = 0;
};

} // namespace game
