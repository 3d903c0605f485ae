#pragma once
#include <cstdint>

namespace engine {

// Names a collider for the trigger tracker. Never reused while the game runs (a component
// wrapper packs its object slot and generation), so a new collider is never taken for an
// old one that stood in the same place.
using ColliderId = std::uint64_t;

} // namespace engine
