#pragma once
#include "engine/scene/Component.h"

namespace game {

// Marks the object whose children are the booster buttons, in the order Magnet, Freeze,
// Compass, Backlight. No behaviour.
class HelpConteinerButtons : public engine::Component {};

} // namespace game
