#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Marks the colliders of its object and of the objects below it as moving, which trigger
// events need on at least one side (two still colliders never report). It never moves
// anything: no gravity, velocity or collision response; objects move by their transforms.
class Rigidbody2D : public Component {};

} // namespace engine
