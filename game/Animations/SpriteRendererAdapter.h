#pragma once
#include "engine/graphics/SpriteRenderer.h"
#include "game/Animations/SpriteElementAdapter.h"

namespace game {

// A sprite-animation frame over the sprite renderer of its own object.
class SpriteRendererAdapter final : public SpriteElementAdapter<engine::SpriteRenderer> {
  public:
    SpriteRendererAdapter() : SpriteElementAdapter("SpriteRendererAdapter", "SpriteRenderer") {}
};

} // namespace game
