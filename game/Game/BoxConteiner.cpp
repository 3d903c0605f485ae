/*
 * Turns taps and placement reports into box state, and that state into progress. A tap moves an
 * item from the container's children into _currentItems; a placement report takes it off that list
 * and raises _findCountItems. _allCountItems is set once in Awake, and both the published share
 * and the completion test measure against it. GetNextItems reads the list and the container
 * without changing either.
 */
#include "game/Game/BoxConteiner.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Animations/SpriteAnimation.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/IGameSession.h"
#include "game/Game/Item.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEGameLevel.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/Game/IGameProgress.h"

namespace game {

using EventBusSystem::EventBus;

void BoxConteiner::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_itemsConteiner", _itemsConteiner);
    engine::Field(v, "_animation", _animation);
    engine::Inject(v, "_soundsStorage", _soundsStorage);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void BoxConteiner::Methods(engine::MethodList& m) {
    m.Add("On", [this] { On(); });
    m.Add("Off", [this] { Off(); });
}

void BoxConteiner::Awake() {
    // Counted before any release: children leave the container later, so a count taken then would
    // be too small for the share and the completion test.
    _allCountItems = static_cast<int>(Conteiner().ChildCount());
}

void BoxConteiner::OnEnable() {
    EventBus::Subscribe(*this);
}

void BoxConteiner::OnDisable() {
    EventBus::Unsubscribe(*this);
}

void BoxConteiner::Start() {
    PublishProgress();
}

bool BoxConteiner::HasItemsOnConteiner() const {
    return Conteiner().ChildCount() > 0;
}

void BoxConteiner::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    // With two items inside, tap 1 opens, taps 2 and 3 release one item each, and tap 4 finds the
    // container empty and turns taps off. While inactive, a tap makes no sound and sends no event.
    if (!_isActive)
        return;
    Sounds().PlayFX(SoundsType::TapOnBox);
    if (!_isOpen) {
        // The opening tap releases nothing.
        if (_animation)
            _animation->Play();
        _isOpen = true;
        SendBoxEvent("Animation");
        return;
    }
    SendBoxEvent("Tap");
    // Tested before the release, so the tap that takes the last item leaves the box active.
    if (!HasItemsOnConteiner()) {
        _isActive = false;
        if (_animation)
            _animation->PlayReverse();
    }
    // On the closing tap this finds no child, returns nullptr and changes nothing.
    SpawnItem();
}

Item* BoxConteiner::SpawnItem() {
    engine::Transform& conteiner = Conteiner();
    if (conteiner.ChildCount() == 0)
        return nullptr;
    engine::Transform* child = conteiner.GetChild(0);
    Item* item = child->Owner().GetComponent<Item>();
    if (item == nullptr)
        throw engine::MissingArgumentError("item");
    // Listed before Spawn runs, so whatever Spawn sets off already finds the item through
    // GetNextItems.
    _currentItems.emplace_back(item);
    // At the scene root the released item stays addressable by its own name.
    child->SetParent(nullptr, true);
    child->SetPosition(GetTransform().Position());
    item->Spawn();
    return item;
}

void BoxConteiner::OnAddItemRoom(Item* item) {
    ++_findCountItems;
    // Matched by pointer identity. An item that is not on the list is still counted above; only
    // the erase is skipped.
    auto found = std::find_if(_currentItems.begin(), _currentItems.end(),
                              [item](const engine::Ref<Item>& current) { return current.Get() == item; });
    if (found != _currentItems.end())
        _currentItems.erase(found);
    Sounds().PlayFX(SoundsType::OnRoomItem);
    PublishProgress();
    // Equality lets this fire once, at the placement that reaches the total. The full share has
    // been published by then.
    if (_findCountItems == _allCountItems)
        EventBus::RaiseEvent<IGameSession>([](IGameSession& session) { session.OnCompleteLevel(); });
}

void BoxConteiner::OnSpawnItem(Item* item) {
    (void)item;
}

void BoxConteiner::OnSpawnCompleted(Item* item) {
    (void)item;
}

void BoxConteiner::OnTakeItem(Item* item) {
    (void)item;
}

std::vector<engine::Ref<Item>> BoxConteiner::GetNextItems(int count) const {
    std::vector<engine::Ref<Item>> items;
    int taken = 0;
    for (const engine::Ref<Item>& current : _currentItems) {
        if (taken >= count)
            return items;
        items.push_back(current);
        ++taken;
    }
    // With count 4, one released item and five children of which the second has no Item, the
    // places go to the released item and children 0, 1 and 2, so three items come back.
    const engine::Transform& conteiner = Conteiner();
    // A child without an Item still uses up one of the places in the list.
    for (std::size_t i = 0; taken < count && i < conteiner.ChildCount(); ++i, ++taken) {
        if (Item* item = conteiner.GetChild(i)->Owner().GetComponent<Item>())
            items.emplace_back(item);
    }
    return items;
}

float BoxConteiner::GetProgressNormalize() const {
    // An empty box has nothing to share out; 0 keeps the bar a number.
    if (_allCountItems == 0)
        return 0.0f;
    // Both sides are cast because integer division would give 0 until the last item: 3 of 12 is
    // 0.25.
    return static_cast<float>(_findCountItems) / static_cast<float>(_allCountItems);
}

void BoxConteiner::PublishProgress() const {
    const float share = GetProgressNormalize();
    EventBus::RaiseEvent<IGameProgress>(
        [share](IGameProgress& progress) { progress.OnChangeProgress(share); });
}

// The value tells the opening tap ("Animation") from every later one ("Tap"), the closing tap
// included.
void BoxConteiner::SendBoxEvent(const char* value) const {
    const game::Level& level = LiveLevel(_currentLevel, "BoxConteiner", *this);
    AnalyticsSystem::Instance().SendEvent(
        AEGameLevel(ParamGameLevel::Box, std::string(value), level.Number()));
}

SoundsStorage& BoxConteiner::Sounds() const {
    if (_soundsStorage == nullptr)
        throw engine::MissingObjectError("BoxConteiner '" + Owner().Path() +
                                         "': _soundsStorage is not injected");
    return *_soundsStorage;
}

engine::Transform& BoxConteiner::Conteiner() const {
    engine::Transform* conteiner = _itemsConteiner.Get();
    if (conteiner == nullptr)
        throw engine::MissingObjectError("BoxConteiner '" + Owner().Path() + "': _itemsConteiner is not set");
    return *conteiner;
}

} // namespace game
