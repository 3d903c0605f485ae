#pragma once
#include <typeindex>
#include <vector>

#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game::EventBusSystem {

// Which bus interfaces a subscriber's concrete class implements, worked out once per class.
class EventBusHelper {
  public:
    // The reference stays valid for the life of the process (the cache is never cleared).
    static const std::vector<std::type_index>& GetSubscriberTypes(const IGlobalSubscriber& globalSubscriber);
};

} // namespace game::EventBusSystem
