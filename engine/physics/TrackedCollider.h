#pragma once
#include "engine/physics/ColliderId.h"
#include "engine/physics/WorldShape2D.h"

namespace engine {

// One enabled collider as the trigger tracker sees it for one step. The shape is the
// caller's and must stay put during the Step call.
struct TrackedCollider {
    ColliderId id = 0;
    const WorldShape2D* shape = nullptr;
    bool isTrigger = false;
    bool moving = false; // on a body: a pair needs at least one moving side to report
};

} // namespace engine
