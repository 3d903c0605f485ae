#pragma once
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class MissingObjectError;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

// The tutorials' pointing finger, a UI element on the level's canvas. Hides itself when created.
// The anchor moves jump onto one of six scene anchors (world position, world rotation, local
// scale); MoveToTarget points at an object of the room through the main camera, shifted by
// `_screenOffset`, and expects the finger to be anchored at the reference point of `_canvasRect`.
// Data fields: "_boxPosition", "_magnetePosition", "_freezPosition", "_compassPosition",
// "_backlightPosition", "_bueButtonPosition", "_parentCanvas", "_canvasRect", "_screenOffset".
class FingerIcon : public engine::Component {
  public:
    void Show();
    void Hide();

    void MoveToBox();
    void MoveToMagnete();
    void MoveToFreeze();
    void MoveToCompas();
    void MoveToBacklight();
    void MoveToBueButton();
    // Takes over the position, rotation and scale of the anchor chosen last.
    void Move();
    // Only the world position of `target` (nothing in the game calls it).
    void MoveTo(engine::GameObject* target);
    // Points at a room object; a failed conversion leaves the finger at (0, 0) + offset.
    // Throws MissingArgumentError("target") without one, MissingObjectError without a main camera.
    void MoveToTarget(engine::Transform* target);

    // The anchor chosen by the last anchor move; nullptr before any.
    engine::Transform* CurrentPosition() const { return _currentPosition.Get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void MoveToAnchor(const engine::Ref<engine::GameObject>& anchor, const char* field);
    engine::RectTransform& OwnRect() const;
    // "FingerIcon on '<path>': <what>".
    engine::MissingObjectError Missing(const std::string& what) const;

    engine::Ref<engine::GameObject> _boxPosition;
    engine::Ref<engine::GameObject> _magnetePosition;
    engine::Ref<engine::GameObject> _freezPosition;
    engine::Ref<engine::GameObject> _compassPosition;
    engine::Ref<engine::GameObject> _backlightPosition;
    engine::Ref<engine::GameObject> _bueButtonPosition;
    engine::Ref<engine::Canvas> _parentCanvas;
    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Vec2 _screenOffset{};
    engine::Ref<engine::Transform> _currentPosition;
};

} // namespace game
