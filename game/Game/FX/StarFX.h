#pragma once
#include "engine/scene/Component.h"

namespace game {

// Counts one star per AddStar call (IGameSession.OnAddStar on the bus), whoever calls it;
// scene data binds it to an event ("AddStar").
class StarFX : public engine::Component {
  public:
    void AddStar();

    void Methods(engine::MethodList& methods) override;
};

} // namespace game
