#pragma once
#include "engine/math/Color.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/scene/Component.h"

namespace samples {

// The sample scene's drop zone, on an object with a trigger collider: each collider coming in
// plays the AudioSource of its object and logs "Sample: entered", each going out logs
// "Sample: left"; the object's SpriteRenderer shows "occupiedColor" while anything is inside,
// else "idleColor". Data fields: "idleColor", "occupiedColor".
class SampleTriggerArea final : public engine::Component, public engine::ITriggerHandler2D {
  public:
    int Occupants() const { return _occupants; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Tint() const;

    engine::Color _idleColor = engine::Color::White();
    engine::Color _occupiedColor{0.45f, 0.9f, 0.45f, 1};
    int _occupants = 0;
};

} // namespace samples
