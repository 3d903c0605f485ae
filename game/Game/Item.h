#pragma once
#include "engine/scene/Component.h"

namespace game {

// One draggable item of a level. Level play fills this class in; until then it is
// the bare component that the level's event interfaces name.
class Item : public engine::Component {};

} // namespace game
