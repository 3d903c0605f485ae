#pragma once
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"
#include "game/Core/EventBus/EventBusSystem/SubscribersList.h"

namespace game::EventBusSystem {

// The process-wide event bus. Main thread only. A raise runs synchronously inside the
// raiser's call and may nest; a handler's failure is logged at error level and delivery
// goes on, so the raiser never sees it. The bus refers to subscribers and owns none.
//   EventBus::RaiseEvent<ITimer>([](ITimer& t) { t.OnStartTimer(); });
class EventBus {
  public:
    // Registers under every bus interface of the subscriber's class (once more if already there).
    static void Subscribe(IGlobalSubscriber& subscriber);
    // Removes one registration under every bus interface of the subscriber's class.
    static void Unsubscribe(IGlobalSubscriber& subscriber);

    template <BusInterface TSubscriber, class TAction> static void RaiseEvent(TAction&& action) {
        static_assert(std::is_invocable_v<TAction&, TSubscriber&>, "the action takes a TSubscriber&");
        using Action = std::remove_reference_t<TAction>;
        void* erased = const_cast<void*>(static_cast<const void*>(std::addressof(action)));
        // The targets under typeid(TSubscriber) were made from TSubscriber pointers at
        // subscribe time, so the cast back is exact.
        Dispatch(typeid(TSubscriber), erased, [](void* a, void* target) {
            (*static_cast<Action*>(a))(*static_cast<TSubscriber*>(target));
        });
    }

    // The registrations under a bus interface; nullptr when nobody ever subscribed to it.
    template <BusInterface TSubscriber> static const SubscribersList<IGlobalSubscriber>* GetSubscribers() {
        return Find(typeid(TSubscriber));
    }

  private:
    using Invoker = void (*)(void* action, void* target);

    static void Dispatch(const std::type_info& busInterface, void* action, Invoker invoke);
    static SubscribersList<IGlobalSubscriber>* Find(const std::type_info& busInterface);
};

} // namespace game::EventBusSystem
