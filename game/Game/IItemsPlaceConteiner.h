#pragma once
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game {

class Item;
class ItemPlace;

// The places of the level.
class IItemsPlaceConteiner : public virtual EventBusSystem::IGlobalSubscriber {
  public:
    // Lights up the place that matches the item.
    virtual void OnHighlightItem(Item* item) = 0;
    // Query: the place that matches the item; nullptr when none does.
    virtual ItemPlace* GetItemPlace(Item* item) = 0;
};

} // namespace game
