#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;

// Calls to named zero-argument operations of other components, stored in data
// ({"target": "Path/To/Object", "component": "StarFX", "method": "AddStar"}).
// Invoked in the order they are listed; a failing call is logged and the rest still run.
struct EventBinding {
    struct Call {
        Ref<Component> target;
        std::string method;
    };
    std::vector<Call> calls;

    void Invoke() const;
    bool Empty() const { return calls.empty(); }
};

} // namespace engine
