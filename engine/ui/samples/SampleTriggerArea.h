#pragma once
#include "engine/math/Color.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/scene/Component.h"

namespace engine {

// Sample scenes' drop zone, on an object with a trigger collider: each collider coming in plays
// the AudioSource of its object and logs "Sample: entered", each going out logs "Sample: left";
// the object's SpriteRenderer shows "occupiedColor" while anything is inside, else "idleColor".
// Data fields: "idleColor", "occupiedColor".
class SampleTriggerArea final : public Component, public ITriggerHandler2D {
  public:
    int Occupants() const { return _occupants; }

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void Fields(FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Tint() const;

    Color _idleColor = Color::White();
    Color _occupiedColor{0.45f, 0.9f, 0.45f, 1};
    int _occupants = 0;
};

} // namespace engine
