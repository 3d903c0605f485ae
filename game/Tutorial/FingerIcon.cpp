/*
 * Places the tutorial finger in two ways and shows or hides it by switching its object. The six
 * anchor moves go through MoveToAnchor(), which remembers the anchor, and Move(), which copies its
 * pose. MoveToTarget() instead projects a world point to the screen and from there into canvas
 * coordinates. Moving and showing are independent, so a caller that wants the finger seen must
 * also call Show().
 */
#include "game/Tutorial/FingerIcon.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void FingerIcon::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_boxPosition", _boxPosition);
    engine::Field(v, "_magnetePosition", _magnetePosition);
    engine::Field(v, "_freezPosition", _freezPosition);
    engine::Field(v, "_compassPosition", _compassPosition);
    engine::Field(v, "_backlightPosition", _backlightPosition);
    engine::Field(v, "_bueButtonPosition", _bueButtonPosition);
    engine::Field(v, "_parentCanvas", _parentCanvas);
    engine::Field(v, "_canvasRect", _canvasRect);
    engine::Field(v, "_screenOffset", _screenOffset);
}

void FingerIcon::Awake() {
    Hide();
}

void FingerIcon::Show() {
    Owner().SetActive(true);
}

void FingerIcon::Hide() {
    Owner().SetActive(false);
}

void FingerIcon::MoveToBox() {
    MoveToAnchor(_boxPosition, "_boxPosition");
}
void FingerIcon::MoveToMagnete() {
    MoveToAnchor(_magnetePosition, "_magnetePosition");
}
void FingerIcon::MoveToFreeze() {
    MoveToAnchor(_freezPosition, "_freezPosition");
}
void FingerIcon::MoveToCompas() {
    MoveToAnchor(_compassPosition, "_compassPosition");
}
void FingerIcon::MoveToBacklight() {
    MoveToAnchor(_backlightPosition, "_backlightPosition");
}
void FingerIcon::MoveToBueButton() {
    MoveToAnchor(_bueButtonPosition, "_bueButtonPosition");
}

// `field` is only used for the error text. A missing anchor throws before `_currentPosition`
// changes, so the earlier choice stands.
void FingerIcon::MoveToAnchor(const engine::Ref<engine::GameObject>& anchor, const char* field) {
    if (!anchor)
        throw Missing(std::string(field) + " is not set");
    _currentPosition = &anchor->GetTransform();
    Move();
}

// Copies the pose once and does not follow the anchor; if the anchor moves, calling this again
// catches up.
void FingerIcon::Move() {
    if (!_currentPosition)
        throw Missing("no anchor chosen");
    engine::Transform& own = GetTransform();
    own.SetPosition(_currentPosition->Position());
    own.SetRotationZ(_currentPosition->RotationZ());
    own.SetLocalScale(_currentPosition->LocalScale());
}

// Leaves rotation, scale and the chosen anchor as they were, so a later Move() goes back to that
// anchor.
void FingerIcon::MoveTo(engine::GameObject* target) {
    if (!engine::IsAlive(target))
        throw engine::MissingArgumentError("target");
    GetTransform().SetPosition(target->GetTransform().Position());
}

void FingerIcon::MoveToTarget(engine::Transform* target) {
    if (!engine::IsAlive(target))
        throw engine::MissingArgumentError("target");
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera)
        throw Missing("no main camera");
    const engine::Vec3 screen = camera->WorldToScreenPoint(target->Position());
    if (!_canvasRect)
        throw Missing("_canvasRect is not set");
    if (!_parentCanvas)
        throw Missing("_parentCanvas is not set");
    // An overlay canvas is drawn straight in screen pixels, so the conversion takes no camera; for
    // other modes the main camera is passed.
    const bool overlay = _parentCanvas->GetRenderMode() == engine::RenderMode::ScreenSpaceOverlay;
    engine::Vec2 local{};
    // The conversion's flag is not looked at: a failure leaves (0, 0).
    engine::RectTransform::ScreenPointToLocalPointInRectangle(*_canvasRect, engine::Vec2{screen.x, screen.y},
                                                              overlay ? nullptr : camera, local);
    // A local point of (100, 50) with an offset of (10, -20) puts the finger at (110, 30).
    // Rotation and scale stay as the last anchor move left them.
    OwnRect().SetAnchoredPosition(local + _screenOffset);
}

engine::MissingObjectError FingerIcon::Missing(const std::string& what) const {
    return engine::MissingObjectError("FingerIcon on '" + Owner().Path() + "': " + what);
}

engine::RectTransform& FingerIcon::OwnRect() const {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect)
        throw Missing("no RectTransform");
    return *rect;
}

} // namespace game
