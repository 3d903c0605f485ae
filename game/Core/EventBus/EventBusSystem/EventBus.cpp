#include "game/Core/EventBus/EventBusSystem/EventBus.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/Core/EventBus/EventBusSystem/EventBusHelper.h"

namespace game::EventBusSystem {
namespace {

using Registry = std::unordered_map<std::type_index, SubscribersList<IGlobalSubscriber>>;

// Made at the bus's first use; entries are never removed, and unordered_map nodes never
// move, so a list stays put while a handler subscribes under a new interface.
Registry& Subscribers() {
    static Registry s_Subscribers;
    return s_Subscribers;
}

std::string DispatchName(const std::type_info& busInterface) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(busInterface.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : busInterface.name();
    std::free(demangled);
    return "EventBus.RaiseEvent<" + name + ">";
}

// Ends one dispatch, also if logging a failure throws: only the outermost dispatch of a
// list clears Executing and purges, so removals at any depth just empty their slots.
class DispatchScope {
  public:
    explicit DispatchScope(SubscribersList<IGlobalSubscriber>& list)
        : _list(list), _outermost(!list.Executing) {
        _list.Executing = true;
    }
    ~DispatchScope() {
        if (!_outermost)
            return;
        _list.Executing = false;
        _list.Cleanup();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

  private:
    SubscribersList<IGlobalSubscriber>& _list;
    bool _outermost;
};

} // namespace

void EventBus::Subscribe(IGlobalSubscriber& subscriber) {
    Registry& registry = Subscribers();
    for (const std::type_index& busInterface : EventBusHelper::GetSubscriberTypes(subscriber))
        registry[busInterface].Add(subscriber, subscriber.AsBusInterface(busInterface));
}

void EventBus::Unsubscribe(IGlobalSubscriber& subscriber) {
    Registry& registry = Subscribers();
    for (const std::type_index& busInterface : EventBusHelper::GetSubscriberTypes(subscriber)) {
        auto found = registry.find(busInterface);
        if (found != registry.end())
            found->second.Remove(subscriber);
    }
}

SubscribersList<IGlobalSubscriber>* EventBus::Find(const std::type_info& busInterface) {
    Registry& registry = Subscribers();
    auto found = registry.find(std::type_index(busInterface));
    return found == registry.end() ? nullptr : &found->second;
}

void EventBus::Dispatch(const std::type_info& busInterface, void* action, Invoker invoke) {
    SubscribersList<IGlobalSubscriber>* list = Find(busInterface);
    if (list == nullptr)
        return;
    DispatchScope scope(*list);
    // The dispatch serves the registrations it started with; later ones (appended by a
    // handler) get the next raise. Slots never move before the outermost end, and Add may
    // reallocate, so walk by index.
    const std::size_t count = list->List.size();
    for (std::size_t i = 0; i < count; ++i) {
        void* target = list->Targets[i];
        if (target == nullptr)
            continue;
        try {
            invoke(action, target);
        } catch (const std::exception& e) {
            engine::LogException(DispatchName(busInterface), e);
        } catch (...) {
            engine::LogUnknownException(DispatchName(busInterface));
        }
    }
}

} // namespace game::EventBusSystem
