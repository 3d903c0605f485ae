#pragma once
#include "engine/scene/Component.h"

namespace game {

// The box of a level, with the items it releases. Level play fills this class in; until then it is
// the bare component that Level and its references need.
class BoxConteiner : public engine::Component {};

} // namespace game
