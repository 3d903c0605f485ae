#include "game/Core/EventBus/EventBusSystem/EventBusHelper.h"

#include <typeinfo>
#include <unordered_map>

namespace game::EventBusSystem {

const std::vector<std::type_index>&
EventBusHelper::GetSubscriberTypes(const IGlobalSubscriber& globalSubscriber) {
    // Made at first use, kept for the process; unordered_map nodes never move, so the
    // returned reference survives later insertions.
    static std::unordered_map<std::type_index, std::vector<std::type_index>> s_CashedSubscriberTypes;
    const std::type_index concrete(typeid(globalSubscriber));
    auto found = s_CashedSubscriberTypes.find(concrete);
    if (found == s_CashedSubscriberTypes.end())
        found = s_CashedSubscriberTypes.emplace(concrete, globalSubscriber.BusInterfaces()).first;
    return found->second;
}

} // namespace game::EventBusSystem
