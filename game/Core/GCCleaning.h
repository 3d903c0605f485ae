#pragma once
#include "engine/scene/Component.h"

namespace game {

// Forces a full collection when created, wherever the scene data places it.
class GCCleaning final : public engine::Component {
  protected:
    void Awake() override;
};

} // namespace game
