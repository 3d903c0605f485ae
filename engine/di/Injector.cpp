/*
 * Looks up an injected field's type in the scope and its parents, and logs an error when the
 * lookup gives null.
 */
#include "engine/di/Injector.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace engine {

void Injector::Inject(const char* name, void*& slot, std::type_index type) {
    slot = _scope.Resolve(type);
    if (!slot)
        Log::Error("Injection: " + _owner + " field '" + name + "': no service " +
                   DemangledName(type.name()) + " is registered in this scope");
}

} // namespace engine
