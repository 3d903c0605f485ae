/*
 * Keeps the places found under this object in two parallel lists, the Refs and their names, and
 * answers look-ups by an item's object name. Start fills the lists through Initialize; the bus
 * subscription lasts from OnEnable to OnDisable. Single look-ups go through LiveFind, which throws
 * when no live place is found, while GetItemPlaces calls Find itself and reports a miss as an
 * empty Ref.
 */
#include "game/Game/ItemsPlaceConteiner.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"

namespace game {

using EventBusSystem::EventBus;

void ItemsPlaceConteiner::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_highlightPlaceColor", _highlightPlaceColor);
    engine::Field(v, "_highlightDuration", _highlightDuration);
}

void ItemsPlaceConteiner::OnEnable() {
    EventBus::Subscribe(*this);
}

void ItemsPlaceConteiner::OnDisable() {
    EventBus::Unsubscribe(*this);
}

void ItemsPlaceConteiner::Start() {
    Initialize();
}

void ItemsPlaceConteiner::Initialize() {
    const engine::GameObject& owner = Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        ItemPlace* place = owner.Child(i)->GetComponent<ItemPlace>();
        if (place == nullptr)
            continue;
        place->Init(_highlightPlaceColor, _highlightDuration);
        place->HighlightOff();
        // Both lists must grow together: Find searches _names, and its index is then used on
        // _items.
        _items.emplace_back(place);
        _names.push_back(place->Name());
    }
}

int ItemsPlaceConteiner::Find(const std::string& name) const {
    for (std::size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name)
            return static_cast<int>(i);
    return -1;
}

// Only the first place of the name counts: if it has ended, this throws even when a later place of
// the same name is alive.
ItemPlace& ItemsPlaceConteiner::LiveFind(Item* item) const {
    if (item == nullptr)
        throw engine::MissingArgumentError("item");
    const int index = Find(item->ObjectName());
    ItemPlace* place = index < 0 ? nullptr : _items[static_cast<std::size_t>(index)].Get();
    if (place == nullptr)
        throw engine::MissingArgumentError("currentItemPlace");
    return *place;
}

void ItemsPlaceConteiner::OnHighlightItem(Item* item) {
    ItemPlace& place = LiveFind(item);
    if (!place.IsHighlight())
        place.HighlightOn();
}

ItemPlace* ItemsPlaceConteiner::GetItemPlace(Item* item) {
    return &LiveFind(item);
}

std::vector<engine::Ref<ItemPlace>>
ItemsPlaceConteiner::GetItemPlaces(const std::vector<engine::Ref<Item>>& items) const {
    std::vector<engine::Ref<ItemPlace>> places;
    places.reserve(items.size());
    for (const engine::Ref<Item>& item : items) {
        // An empty item Ref takes the same path as an unknown name, so the result stays aligned
        // with the input index by index.
        const int index = item ? Find(item->ObjectName()) : -1;
        places.push_back(index < 0 ? engine::Ref<ItemPlace>() : _items[static_cast<std::size_t>(index)]);
    }
    return places;
}

} // namespace game
