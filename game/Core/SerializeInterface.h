#pragma once
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/Core/SerializeInterfaceAttribute.h"

namespace game {

// A scene-object field marked as having to carry TInterface. Data stores a plain object
// reference; the owner looks the interface up on that object itself, when created or at
// its first frame, as its own contract says:
//   void Fields(engine::FieldVisitor& v) override { SerializeInterface<IStateUI>::Field(v, "_state", _state);
//   } void Awake() override { _stateUI = SerializeInterface<IStateUI>::Resolve(_state); }
template <class TInterface> class SerializeInterface {
  public:
    static SerializeInterfaceAttribute Attribute() { return SerializeInterfaceAttribute::Of<TInterface>(); }

    static void Field(engine::FieldVisitor& v, const char* name, engine::Ref<engine::GameObject>& object) {
        engine::Field(v, name, object);
    }
    static void Field(engine::FieldVisitor& v, const char* name,
                      std::vector<engine::Ref<engine::GameObject>>& objects) {
        engine::Field(v, name, objects);
    }

    // The first component of the object that implements TInterface; empty when the object
    // is not alive or carries none.
    static engine::Ref<TInterface> Resolve(const engine::Ref<engine::GameObject>& object) {
        engine::GameObject* target = object.Get();
        return target ? engine::Ref<TInterface>(target->GetComponent<TInterface>())
                      : engine::Ref<TInterface>();
    }

    // The interface components of the objects in list order; objects without one are left out.
    static std::vector<engine::Ref<TInterface>>
    ResolveEach(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        std::vector<engine::Ref<TInterface>> found;
        for (const auto& object : objects)
            if (engine::Ref<TInterface> one = Resolve(object))
                found.push_back(one);
        return found;
    }
};

} // namespace game
