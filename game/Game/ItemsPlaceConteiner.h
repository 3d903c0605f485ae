#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/IItemsPlaceConteiner.h"

namespace game {

class Item;
class ItemPlace;

// The places of a level: the ItemPlace components of its object's direct children, collected,
// given the highlight colour and duration and hidden at the first frame. Ended places stay in
// the list (their Refs read not alive) and still take part in look-ups by name.
// Data fields: "_highlightPlaceColor" (default transparent black), "_highlightDuration" (0.2 s).
class ItemsPlaceConteiner : public engine::Component,
                            public EventBusSystem::GlobalSubscriber<IItemsPlaceConteiner> {
  public:
    const std::vector<engine::Ref<ItemPlace>>& Items() const { return _items; }

    // One entry per item, in order: the first place of its name, or an empty Ref when none has it.
    std::vector<engine::Ref<ItemPlace>> GetItemPlaces(const std::vector<engine::Ref<Item>>& items) const;

    // Lights the item's place unless it is lit. Throws MissingArgumentError("currentItemPlace")
    // when the first place of that name is missing or ended.
    void OnHighlightItem(Item* item) override;
    // The item's place; throws as OnHighlightItem does.
    ItemPlace* GetItemPlace(Item* item) override;

    // Collects and hides the places; run once at the first frame.
    void Initialize();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    // Index of the first place named `name`, or -1.
    int Find(const std::string& name) const;
    ItemPlace& LiveFind(Item* item) const;

    engine::Color32 _highlightPlaceColor{};
    float _highlightDuration = 0.2f;
    std::vector<engine::Ref<ItemPlace>> _items;
    // Names kept beside the list, since an ended place can no longer be asked.
    std::vector<std::string> _names;
};

} // namespace game
