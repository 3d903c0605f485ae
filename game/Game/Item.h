#pragma once
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"
#include "game/Services/Analytics/Types/ParamGameLevel.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
class TweenRunner;
} // namespace engine

namespace game {

class DataSettingStorage;
class ICurrentLevel;
class ItemPlace;
class ItemSettingsModel;
class SoundsStorage;

// One draggable item of a level. Waits hidden in the box, jumps out when released (Spawn),
// floats, is dragged by the primary touch and snaps into its place (same object name) when a
// drop covers enough of it; the placed item stays under the place and this component goes.
// Needs a Rigidbody2D, a 2D collider and a sprite renderer. Tuning from DataSettingStorage.Item.
// Data fields: "_name", "_isOffsetY", "_offsetY"; injected "_soundsStorage",
// "_dataSettingStorage", "_currentLevel".
class Item : public engine::Component,
             public engine::IPointerDownHandler,
             public engine::IDragHandler,
             public engine::IPointerUpHandler {
  public:
    static constexpr float RotateDuration = 0.1f;
    static constexpr float ScaleDuration = 0.1f;
    static constexpr float MoveToPlaceDuration = 0.5f;

    // The name for reports (analytics values).
    const std::string& Name() const { return _name; }
    // The matching key: the object's name, taken when created.
    const std::string& ObjectName() const { return _objectName; }
    void SetObjectName(std::string name) { _objectName = std::move(name); }
    // Accepts a pointer down (false from the release until the jump ends).
    bool IsActive() const { return _isActive; }
    bool IsDragging() const { return _isDragging; }
    // The matching place whose trigger holds the item; nullptr when none (or it has ended).
    ItemPlace* CurrentPlace() const;

    // Shows the item and jumps it out of the box; raises IBoxItem.OnSpawnItem.
    void Spawn();
    // The magnet's carry: kills every tween of the item, moves it onto `itemPlace` in 0.5 s,
    // then runs the place test. The carry ends any jump, so the item accepts touches again.
    // With nullptr the item stays where it is, not floating, takeable, and MissingObjectError
    // is thrown after the tweens are stopped.
    void MoveToPlace(ItemPlace* itemPlace);
    // Set and cleared by the places' trigger handling.
    void SetCurrentPlace(ItemPlace* itemPlace);
    void On() { _isActive = true; }
    void Off() { _isActive = false; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void EndJump();
    void StartFloating(engine::Vec3 position);
    void StopFloating();
    engine::Vec3 GetMouseWorldPosition() const;
    engine::Vec3 GetNewPosition();
    // Places the item when the current place is alive and covered enough.
    bool CheckPlace();
    void SetOnCurrentPlace();
    void WrongDrop();
    void SendLevelEvent(ParamGameLevel parameter) const;
    SoundsStorage& Sounds() const;
    const ItemSettingsModel& Settings() const;
    engine::TweenRunner& Tweens() const;

    std::string _name;
    bool _isOffsetY = false;
    float _offsetY = 0;
    bool _isDragging = false;
    engine::TweenHandle _returnTween;
    engine::TweenHandle _floatTween;
    // The magnet's move onto the place; a pointer down stops it.
    engine::TweenHandle _carryTween;
    engine::Vec3 _originalPosition{};
    bool _isFloating = false;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<engine::Collider2D> _collider2D;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Transform* _transform = nullptr;
    engine::Ref<ItemPlace> _currentItemPlace;
    int _originalLayer = 1;
    engine::Vec3 _dragOffset{};
    bool _isActive = true;
    SoundsStorage* _soundsStorage = nullptr;
    DataSettingStorage* _dataSettingStorage = nullptr;
    ICurrentLevel* _currentLevel = nullptr;
    std::string _objectName;
};

} // namespace game
