#pragma once
#include "engine/scene/Component.h"

namespace game {

// Leftover abstract screen base with no subclass and no user; the screens implement IStateUI.
class StateUI : public engine::Component {
  public:
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

} // namespace game
