/*
 * Takes an item from the box to its place. Spawn starts a jump, EndJump begins the float and opens
 * the item to touches, and the pointer handlers then move it with the finger. Both a drop and the
 * end of a magnet carry go through CheckPlace, which places the item for good or returns false; a
 * failed drop then floats again through WrongDrop. `_isActive` gates a new take, `_isDragging`
 * gates drag and release, and `_originalPosition` is the rest point a take returns to. ItemPlace
 * supplies the current place from its triggers, and IBoxItem announces the steps.
 */
#include "game/Game/Item.h"

#include <string>

#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/IBoxItem.h"
#include "game/Game/ItemPlace.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEGameLevel.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/_trash/ISoundEffects.h"

namespace game {

using EventBusSystem::EventBus;

namespace {

// Takes the event as a member pointer, so the four IBoxItem events share one raise and each
// handler receives the same item.
void RaiseBoxItem(void (IBoxItem::*operation)(Item*), Item* item) {
    EventBus::RaiseEvent<IBoxItem>([operation, item](IBoxItem& handler) { (handler.*operation)(item); });
}

} // namespace

void Item::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_name", _name);
    engine::Field(v, "_isOffsetY", _isOffsetY);
    engine::Field(v, "_offsetY", _offsetY);
    engine::Inject(v, "_soundsStorage", _soundsStorage);
    engine::Inject(v, "_dataSettingStorage", _dataSettingStorage);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void Item::Methods(engine::MethodList& m) {
    m.Add("On", [this] { On(); });
    m.Add("Off", [this] { Off(); });
}

// Caches the components before Start hides the object. The sorting order and name are read here
// because Spawn later changes the order, while placing restores it and places match by the name.
void Item::Awake() {
    _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    _collider2D = GetComponent<engine::Collider2D>();
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _transform = &GetTransform();
    if (_spriteRenderer)
        _originalLayer = _spriteRenderer->SortingOrder();
    _objectName = Owner().Name();
}

void Item::Start() {
    // Items wait hidden in the box; the template keeps them active so Awake runs with the level.
    Owner().SetActive(false);
}

ItemPlace* Item::CurrentPlace() const {
    return _currentItemPlace.Get();
}

void Item::SetCurrentPlace(ItemPlace* itemPlace) {
    _currentItemPlace = itemPlace;
}

void Item::Spawn() {
    const ItemSettingsModel& settings = Settings();
    Owner().SetActive(true);
    // Closed until the landing: a take during the jump would call StopFloating with a rest point
    // that has not been set yet.
    _isActive = false;
    if (_spriteRenderer)
        _spriteRenderer->SetSortingOrder(settings.OrderLayerOnInit());
    engine::Random& random = engine::Random::Global();
    const float height = random.Range(settings.MinJumpHeight(), settings.MaxJumpHeight());
    const float shift = random.Range(settings.MinHorizontalOffset(), settings.MaxHorizontalOffset());
    const float power = random.Range(settings.MinJumpPower(), settings.MaxJumpPower());
    const engine::Vec3 from = _transform->Position();
    // The landing is relative to where the item stands. From (1, 2) with a shift of -0.5 and a
    // height of 1.5 it lands at (0.5, 3.5), at the same depth.
    const engine::Vec3 landing{from.x + shift, from.y + height, from.z};
    engine::Ref<Item> self = this;
    engine::tween::Jump(Tweens(), *_transform, landing, power, 1, settings.JumpDuration())
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self)
                self->EndJump();
        });
    RaiseBoxItem(&IBoxItem::OnSpawnItem, this);
}

// Runs when the jump completes, so the position read here is the landing point. The float and its
// rest point are set before touches open, because a take relies on both.
void Item::EndJump() {
    StartFloating(_transform->Position());
    _isActive = true;
    RaiseBoxItem(&IBoxItem::OnSpawnCompleted, this);
}

void Item::StartFloating(engine::Vec3 position) {
    const ItemSettingsModel& settings = Settings();
    _originalPosition = position;
    // The loop has no end, so the handle is kept for StopFloating to kill. With y = 2 and a float
    // height of 0.3 the item swings between 2 and 2.3.
    _floatTween = engine::tween::MoveY(Tweens(), *_transform, position.y + settings.FloatHeight(),
                                       settings.FloatDuration());
    _floatTween.SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    // A draw of 1 tilts the item by the negative angle, any other draw by the positive one.
    const float tilt =
        engine::Random::Global().Range(0, 2) == 1 ? -settings.IdelRotationZ() : settings.IdelRotationZ();
    engine::tween::RotateZ(Tweens(), *_transform, tilt, RotateDuration);
}

// Killing the float leaves the item at some point of its swing, so it is put back on its rest
// point. The tilt is undone by a short tween instead of a jump.
void Item::StopFloating() {
    _floatTween.Kill();
    _transform->SetPosition(_originalPosition);
    engine::tween::RotateZ(Tweens(), *_transform, 0, RotateDuration);
}

engine::Vec3 Item::GetMouseWorldPosition() const {
    const engine::InputState& input = engine::Platform::Input();
    engine::Vec2 screen{0, 0};
    if (input.TouchSupported() && input.PrimaryTouchPressed())
        screen = input.PrimaryTouchPosition();
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (camera == nullptr)
        throw engine::MissingObjectError("Item '" + Owner().Path() + "': no main camera");
    // The depth passed is the camera's distance from the plane z = 0: a camera at z = -10 gives
    // 10.
    return camera->ScreenToWorldPoint({screen.x, screen.y, -camera->GetTransform().Position().z});
}

engine::Vec3 Item::GetNewPosition() {
    const engine::Vec3 finger = GetMouseWorldPosition();
    const engine::Vec3 position{finger.x + _dragOffset.x, finger.y + _dragOffset.y,
                                Settings().ZPositionWhileDragging()};
    _transform->SetPosition(position);
    return position;
}

void Item::OnPointerDown(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (!_isActive)
        return;
    // The sound comes before any change of state, so a missing sounds storage throws with the item
    // still floating and not dragged.
    Sounds().PlayFX(SoundsType::TakeItem);
    // A magnet carry or a wrong drop's settling move still under way would fight the finger
    // (and a carry could place the item mid-drag).
    _carryTween.Kill();
    _returnTween.Kill();
    // Must precede reading the position: the grab offset is measured from the rest point, not from
    // a moment of the swing.
    StopFloating();
    _isDragging = true;
    const engine::Vec3 position = _transform->Position();
    const engine::Vec3 finger = GetMouseWorldPosition();
    // Keeps the grabbed point under the finger. An item at (3, 2) touched at (2.5, 2.2) gets the
    // offset (0.5, -0.2); with `_isOffsetY` and an `_offsetY` of 1 the y part becomes 0.8, lifting
    // the item above the finger.
    _dragOffset = {position.x - finger.x, position.y - finger.y, 0};
    if (_isOffsetY)
        _dragOffset.y += _offsetY;
    GetNewPosition();
    engine::tween::Scale(Tweens(), *_transform, Settings().ScaleOnDrag(), ScaleDuration);
    RaiseBoxItem(&IBoxItem::OnTakeItem, this);
    SendLevelEvent(ParamGameLevel::TakeItem);
}

void Item::OnDrag(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (_isDragging)
        GetNewPosition();
}

void Item::OnPointerUp(const engine::PointerEventData& eventData) {
    (void)eventData;
    // A pointer down that was refused leaves the flag false, so its release neither tests the
    // place nor counts as a wrong drop.
    if (!_isDragging)
        return;
    _isDragging = false;
    // Started before the place test, so a placed item returns to normal size too.
    engine::tween::Scale(Tweens(), *_transform, 1.0f, ScaleDuration);
    if (CheckPlace())
        return;
    WrongDrop();
}

void Item::WrongDrop() {
    const ItemSettingsModel& settings = Settings();
    const engine::Vec3 position = _transform->Position();
    _returnTween =
        engine::tween::Move(Tweens(), *_transform, {position.x, position.y, 0}, settings.ReturnDuration());
    _returnTween.SetEase(settings.ReturnEase());
    // The float begins at the drag depth while the settling move brings z back to 0.
    StartFloating(position);
    Sounds().PlayFX(SoundsType::PutOnItem);
    SendLevelEvent(ParamGameLevel::PutOnItem);
}

// True means the item has been placed and this component is ending, so a caller should return
// without touching it further. False leaves the item as it is, for the caller to settle.
bool Item::CheckPlace() {
    ItemPlace* place = _currentItemPlace.Get();
    engine::Collider2D* collider = _collider2D.Get();
    if (place == nullptr || collider == nullptr)
        return false;
    if (!place->TrySetOnPlace(*collider))
        return false;
    SetOnCurrentPlace();
    return true;
}

void Item::SetOnCurrentPlace() {
    ItemPlace* place = _currentItemPlace.Get();
    // Parenting comes first, so that the zero position and rotation below mean the place's own
    // origin and angle.
    _transform->SetParent(&place->GetTransform(), true);
    _transform->SetLocalPosition({0, 0, 0});
    _transform->SetLocalRotationZ(0);
    if (_spriteRenderer)
        _spriteRenderer->SetSortingOrder(_originalLayer);
    // The box counts this inside the raise and, at the last item, completes the level in it.
    engine::Ref<Item> self = this;
    engine::Ref<ItemPlace> placeRef = place;
    RaiseBoxItem(&IBoxItem::OnAddItemRoom, this);
    EventBus::RaiseEvent<ISoundEffects>([](ISoundEffects& effects) { effects.PlayItemOnPlace(); });
    // Handlers of the two raises may have ended the item, so its members are used again only while
    // the reference is alive.
    if (!self)
        return;
    SendLevelEvent(ParamGameLevel::FindItem);
    if (engine::Collider2D* collider = _collider2D.Get())
        collider->SetEnabled(false);
    if (placeRef)
        placeRef->Destroy();
    // Ends only this component; the object, now a child of the place, keeps showing the picture.
    GetWorld().Destroy(this);
}

void Item::MoveToPlace(ItemPlace* itemPlace) {
    // Stops the jump, float and settling moves at once, since any of them would write the same
    // position as the carry.
    Tweens().KillTweensOf(*_transform);
    // The carry ends any jump: the item can be taken again whatever the carry's outcome, and
    // a take puts it back where the carry found it, as it never began to float.
    if (!_isActive)
        _originalPosition = _transform->Position();
    _isActive = true;
    if (itemPlace == nullptr)
        throw engine::MissingObjectError("Item '" + Owner().Path() + "': no place to carry the item to");
    engine::Ref<Item> self = this;
    _carryTween =
        engine::tween::Move(Tweens(), *_transform, itemPlace->GetTransform().Position(), MoveToPlaceDuration);
    // The carry does not set the current place itself: the place's trigger must have done so on
    // the way. If the test fails, the item stays where the carry ended, not floating but still
    // takeable.
    _carryTween.OnComplete([self] {
        if (self)
            self->CheckPlace();
    });
}

void Item::SendLevelEvent(ParamGameLevel parameter) const {
    const game::Level& level = LiveLevel(_currentLevel, "Item", *this);
    AnalyticsSystem::Instance().SendEvent(AEGameLevel(parameter, _name, level.Number()));
}

SoundsStorage& Item::Sounds() const {
    if (_soundsStorage == nullptr)
        throw engine::MissingObjectError("Item '" + Owner().Path() + "': _soundsStorage is not injected");
    return *_soundsStorage;
}

const ItemSettingsModel& Item::Settings() const {
    if (_dataSettingStorage == nullptr)
        throw engine::MissingObjectError("Item '" + Owner().Path() +
                                         "': _dataSettingStorage is not injected");
    return _dataSettingStorage->Item();
}

// The runner belongs to the world, not to the item, so a tween can outlast this component; that is
// why completion callbacks hold a Ref and test it.
engine::TweenRunner& Item::Tweens() const {
    return GetWorld().Tweens();
}

} // namespace game
