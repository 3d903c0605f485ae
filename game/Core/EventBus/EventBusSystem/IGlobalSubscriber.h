#pragma once
#include <typeindex>
#include <vector>

namespace game::EventBusSystem {

class EventBus;
class EventBusHelper;

// Marker of every bus interface: a bus interface derives virtually from it, so a
// subscriber that implements several still has one marker, whose address is its identity
// on the bus. Subscriber classes derive from GlobalSubscriber<...>, which answers the two
// hidden questions below; C++ cannot list a class's interfaces by itself.
class IGlobalSubscriber {
  public:
    virtual ~IGlobalSubscriber() = default;

  private:
    friend class EventBus;
    friend class EventBusHelper;
    // The bus interfaces of the concrete class. Asked once per class, then cached.
    virtual std::vector<std::type_index> BusInterfaces() const = 0;
    // This subscriber as the given bus interface (a pointer to that base, type-erased);
    // nullptr when the class does not implement it. Asked at subscribe time only, so a
    // raise hands out the stored pointer without a cast.
    virtual void* AsBusInterface(const std::type_index& busInterface) = 0;
};

} // namespace game::EventBusSystem
