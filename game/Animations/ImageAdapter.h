#pragma once
#include "engine/ui/Image.h"
#include "game/Animations/SpriteElementAdapter.h"

namespace game {

// A sprite-animation frame over the UI image of its own object.
class ImageAdapter final : public SpriteElementAdapter<engine::Image> {
  public:
    ImageAdapter() : SpriteElementAdapter("ImageAdapter", "Image") {}
};

} // namespace game
