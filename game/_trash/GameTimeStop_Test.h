#pragma once
#include "engine/scene/Component.h"

namespace game {

// Leftover developer switch for the time scale; nothing in the game calls it.
class GameTimeStop_Test final : public engine::Component {
  public:
    void StopTime();
    void StartTime();
    void Methods(engine::MethodList& m) override;
};

} // namespace game
