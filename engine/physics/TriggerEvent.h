#pragma once
#include "engine/physics/ColliderId.h"

namespace engine {

// A trigger collider began or stopped overlapping another collider. When both are
// triggers each hears of the other: two events, one per trigger.
struct TriggerEvent {
    enum class Kind { Enter, Exit };

    Kind kind = Kind::Enter;
    ColliderId trigger = 0;
    ColliderId other = 0;
    // False on an exit caused by that collider being disabled or removed this step.
    bool triggerEnabled = true;
    bool otherEnabled = true;

    bool operator==(const TriggerEvent&) const = default;
};

} // namespace engine
