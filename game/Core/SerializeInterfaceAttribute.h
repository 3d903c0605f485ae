#pragma once
#include <typeindex>
#include <typeinfo>

namespace game {

// Names the interface that the scene object behind a marked field must carry. Tools that
// show or check fields read it; play never does.
class SerializeInterfaceAttribute {
  public:
    explicit SerializeInterfaceAttribute(std::type_index type) : _type(type) {}

    template <class TInterface> static SerializeInterfaceAttribute Of() {
        return SerializeInterfaceAttribute(typeid(TInterface));
    }

    std::type_index Type() const { return _type; }

  private:
    std::type_index _type;
};

} // namespace game
