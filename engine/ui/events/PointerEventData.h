#pragma once
#include "engine/math/Vec.h"

namespace engine {

// What the event system knows of the pointer when it delivers an event; screen pixels
// (origin top-left, y down).
struct PointerEventData {
    Vec2 position{};      // where the pointer is now
    Vec2 delta{};         // movement since the previous frame
    Vec2 pressPosition{}; // where the press began
};

} // namespace engine
