/*
 * Looks services up by contract type, nearest scope first and then through the parents, and stores
 * what installers register.
 */
#include "engine/di/Container.h"

#include "engine/core/Log.h"

namespace engine {

void* Container::Resolve(std::type_index contract) const {
    for (const Container* c = this; c; c = c->_parent) {
        auto it = c->_services.find(contract);
        if (it != c->_services.end())
            return it->second;
    }
    return nullptr;
}

void ContainerBuilder::Put(std::type_index contract, void* instance) {
    if (!instance) {
        Log::Error(std::string("Container: null instance registered for ") + contract.name());
        return;
    }
    // Registering a contract again replaces the earlier instance in this scope.
    _target._services[contract] = instance;
}

} // namespace engine
