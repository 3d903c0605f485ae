#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the object (plus offset), turned and scaled with it. Field "size".
class BoxCollider2D : public Collider2D {
  public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    void Fields(FieldVisitor& v) override;

  protected:
    void RefreshShape(Shape2D& shape) const override;

  private:
    Vec2 _size{1, 1};
};

} // namespace engine
