#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/IBoxConteiner.h"
#include "game/Game/IBoxItem.h"

namespace game {

class ICurrentLevel;
class Item;
class SoundsStorage;
class SpriteAnimation;

// The closed box of a level and the referee of its progress. The first accepted tap opens it,
// each later tap releases the next item (child 0 of "_itemsConteiner"), the tap that finds it
// empty closes it for good. Counts placements (IBoxItem.OnAddItemRoom), publishes the share
// placed (IGameProgress.OnChangeProgress) and raises IGameSession.OnCompleteLevel at the last.
// Data fields: "_itemsConteiner" (transform), "_animation" (SpriteAnimation);
// injected "_soundsStorage", "_currentLevel".
class BoxConteiner : public engine::Component,
                     public engine::IPointerClickHandler,
                     public EventBusSystem::GlobalSubscriber<IBoxItem, IBoxConteiner> {
  public:
    // The container still holds at least one item.
    bool HasItemsOnConteiner() const;
    // The box accepts taps.
    bool IsActive() const { return _isActive; }
    // The box has been opened once; never closes back to "not open".
    bool IsOpen() const { return _isOpen; }
    int AllCountItems() const { return _allCountItems; }
    // The object whose children are the items still in the box; nullptr when not set.
    engine::Transform* ItemsConteiner() const { return _itemsConteiner.Get(); }
    int FindCountItems() const { return _findCountItems; }

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void OnAddItemRoom(Item* item) override;
    void OnSpawnItem(Item* item) override;
    void OnSpawnCompleted(Item* item) override;
    void OnTakeItem(Item* item) override;

    // Releases child 0 of the container to the scene root at the box's position and returns it;
    // nullptr when the box is empty. Throws MissingArgumentError("item") when child 0 has no Item.
    Item* SpawnItem() override;

    // At most `count` items: the released ones not yet placed, in release order, then the ones
    // still in the box, in release order.
    std::vector<engine::Ref<Item>> GetNextItems(int count) const;

    // Give taps back / hold the box (tutorials).
    void On() { _isActive = true; }
    void Off() { _isActive = false; }

    // Share of items placed, 0..1; 0 when the box was created empty.
    float GetProgressNormalize() const;

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void PublishProgress() const;
    void SendBoxEvent(const char* value) const;
    SoundsStorage& Sounds() const;
    engine::Transform& Conteiner() const;

    engine::Ref<engine::Transform> _itemsConteiner;
    engine::Ref<SpriteAnimation> _animation;
    int _allCountItems = 0;
    int _findCountItems = 0;
    std::vector<engine::Ref<Item>> _currentItems;
    bool _isActive = true;
    bool _isOpen = false;
    SoundsStorage* _soundsStorage = nullptr;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
