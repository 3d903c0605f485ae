#pragma once
#include "engine/scene/Component.h"

namespace game {

// The places of a level that the items belong to. Level play fills this class in; until then it is
// the bare component that Level and its references need.
class ItemsPlaceConteiner : public engine::Component {};

} // namespace game
