#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a sprite in the world, centred on its object, through the main camera. Its size is the
// sprite's WorldSize() times the object's scale; it turns with the object. World sprites draw by
// sorting order (ascending), then farther from the camera (larger z) first, then tree order.
// Nothing draws without a sprite. Data fields: "sprite", "color", "sortingOrder", "flipX", "flipY".
class SpriteRenderer final : public Component {
  public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    // Multiplies the picture; tweened by fades.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // World units: the sprite's size times the object's lossy scale; zero without a sprite.
    Vec2 WorldSize() const;

    void Fields(FieldVisitor& v) override;

  private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    int _sortingOrder = 0;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
