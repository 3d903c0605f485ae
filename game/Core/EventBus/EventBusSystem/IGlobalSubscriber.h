#pragma once
#include <typeindex>
#include <vector>

namespace game::EventBusSystem {

class EventBusHelper;

// Marker of every bus interface: a bus interface derives virtually from it, so a
// subscriber that implements several still has one marker, whose address is its identity
// on the bus. Subscriber classes derive from GlobalSubscriber<...>, which answers the one
// hidden question below; C++ cannot list a class's interfaces by itself.
class IGlobalSubscriber {
  public:
    virtual ~IGlobalSubscriber() = default;

  private:
    friend class EventBusHelper;
    // The bus interfaces of the concrete class. Asked once per class, then cached.
    virtual std::vector<std::type_index> BusInterfaces() const = 0;
};

} // namespace game::EventBusSystem
