#pragma once
#include "engine/scene/Component.h"

namespace game {

// The place of one item, matched to it by object name. Level play fills this class in; until then it is
// the bare component that the level's event interfaces name.
class ItemPlace : public engine::Component {};

} // namespace game
