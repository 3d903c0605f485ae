/*
 * Runs the stored calls by looking each method up by name on its target at the moment of
 * invocation.
 */
#include "engine/data/EventBinding.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SafeCall.h"

namespace engine {

void EventBinding::Invoke() const {
    for (const Call& call : calls) {
        Component* target = call.target.Get();
        if (!target)
            continue; // its object was destroyed: nothing to call
        // Collected afresh for each call, so no operation of a destroyed component is held between
        // invocations.
        MethodList methods;
        target->Methods(methods);
        const auto* fn = methods.Find(call.method);
        if (!fn) {
            Log::Error("EventBinding: " + target->TypeName() + " has no operation '" + call.method + "'");
            continue;
        }
        SafeCall([&] { return target->TypeName() + "." + call.method; }, *fn);
    }
}

} // namespace engine
