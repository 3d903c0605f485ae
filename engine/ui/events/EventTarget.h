#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SafeCall.h"

namespace engine {

// The receiver of one kind of pointer event for a press: the nearest object from the hit
// upwards (the hit itself first) with an enabled component implementing Handler, and those
// components. Held by Ref, so a handler destroyed mid-gesture simply drops out.
template <class Handler> class EventTarget {
  public:
    static EventTarget Resolve(GameObject* hit) {
        EventTarget target;
        for (GameObject* o = hit; o && !target._object; o = o->Parent()) {
            if (!o->ActiveInHierarchy())
                continue;
            for (Handler* h : o->GetComponents<Handler>())
                if (Listens(h))
                    target._handlers.emplace_back(h);
            if (!target._handlers.empty())
                target._object = o;
        }
        return target;
    }

    // Null when nothing handled this kind or the object is gone.
    GameObject* Object() const { return _object.Get(); }

    // Calls each handler still alive and enabled, in component order; a failure is logged
    // and the others still hear the event.
    template <class F> void Deliver(const char* callback, F&& call) const {
        for (const Ref<Handler>& ref : _handlers) {
            Handler* h = ref.Get();
            if (!h || !Listens(h))
                continue;
            SafeCall([&] { return Describe(*h, callback); }, [&] { call(*h); });
        }
    }

  private:
    static bool Listens(Handler* h) {
        const auto* c = dynamic_cast<const Component*>(h);
        return c && c->IsActiveAndEnabled();
    }
    static std::string Describe(Handler& h, const char* callback) {
        const auto* c = dynamic_cast<const Component*>(&h);
        return c->TypeName() + " on '" + c->Owner().Path() + "' " + callback;
    }

    Ref<GameObject> _object;
    std::vector<Ref<Handler>> _handlers;
};

} // namespace engine
