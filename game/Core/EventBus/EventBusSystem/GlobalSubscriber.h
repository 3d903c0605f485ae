#pragma once
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"

namespace game::EventBusSystem {

// A bus interface: derives from the marker and is not the marker itself.
template <class T>
concept BusInterface = std::is_base_of_v<IGlobalSubscriber, T> && !std::is_same_v<T, IGlobalSubscriber>;

template <class... Ts> inline constexpr bool AllDistinct = true;
template <class T, class... Ts>
inline constexpr bool AllDistinct<T, Ts...> = (!std::is_same_v<T, Ts> && ...) && AllDistinct<Ts...>;

// Base of a subscriber class: names its bus interfaces once, derives from each of them.
//   class GameSession : public engine::Component, public GlobalSubscriber<IGameSession, ITimer> {...};
template <BusInterface... TInterfaces> class GlobalSubscriber : public TInterfaces... {
    static_assert(sizeof...(TInterfaces) > 0, "a subscriber implements at least one bus interface");
    static_assert(AllDistinct<TInterfaces...>, "a bus interface is listed once");

  private:
    std::vector<std::type_index> BusInterfaces() const override {
        return {std::type_index(typeid(TInterfaces))...};
    }
    void* AsBusInterface(const std::type_index& busInterface) override {
        void* found = nullptr;
        ((found = found == nullptr && busInterface == std::type_index(typeid(TInterfaces))
                      ? static_cast<void*>(static_cast<TInterfaces*>(this))
                      : found),
         ...);
        return found;
    }
};

} // namespace game::EventBusSystem
