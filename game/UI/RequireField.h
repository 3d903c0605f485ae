#pragma once
#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// What a component's data field or injected service holds; when it holds nothing this throws
// MissingObjectError "<type> on '<path>': <field> is not set" (data) or "... is not injected".
template <class T>
T& RequireField(const engine::Component& self, const engine::Ref<T>& ref, const char* field) {
    if (!ref)
        throw engine::MissingObjectError(self.TypeName() + " on '" + self.Owner().Path() + "': " + field +
                                         " is not set");
    return *ref;
}

template <class T> T& RequireField(const engine::Component& self, T* injected, const char* field) {
    if (!injected)
        throw engine::MissingObjectError(self.TypeName() + " on '" + self.Owner().Path() + "': " + field +
                                         " is not injected");
    return *injected;
}

} // namespace game
