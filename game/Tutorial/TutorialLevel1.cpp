/*
 * Runs the first tutorial from bus events: the box, the released item, its place, then the magnet
 * button. Between them the handlers lead the finger to the next thing to touch. `_currentItem` is
 * set at release and tells the later events what to point at, while `_findedItemsCount` decides
 * when the guided finds are over. Start() stops the timer and hides the progress view, and
 * ComletedTutorial() brings both back.
 */
#include "game/Tutorial/TutorialLevel1.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/IItemsPlaceConteiner.h"
#include "game/Game/ITimer.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Tutorial/FingerIcon.h"
#include "game/Tutorial/TutorialOnClickButton.h"
#include "game/UI/Game/ProgressView.h"

namespace game {

using EventBusSystem::EventBus;

namespace {

const Item& Required(const Item* item) {
    if (!engine::IsAlive(item))
        throw engine::MissingArgumentError("item");
    return *item;
}

} // namespace

TutorialLevel1::TutorialLevel1() : TutorialLevel(ParamAETutorial::Tutorial_1, 0, 0, "on the magnet button") {}

void TutorialLevel1::OwnFields(engine::FieldVisitor& v) {
    engine::Field(v, "_progressView", _progressView);
    engine::Field(v, "_needFindItemCount", _needFindItemCount);
    engine::Field(v, "_openButtonIndex", _openButtonIndex);
}

void TutorialLevel1::Start() {
    BeginLesson(&FingerIcon::MoveToBox, HelpButton(_openButtonIndex), "the magnet button");
    EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStopTimer(); });
    Progress().SetActive(false);
    Report("Start");
}

void TutorialLevel1::OnSpawnItem(Item* item) {
    _currentItem = item;
    Box().Off();
    Finger().Hide();
    // One light per release, for the guided finds only.
    if (_findedItemsCount < _needFindItemCount) {
        Item* current = _currentItem.Get();
        EventBus::RaiseEvent<IItemsPlaceConteiner>(
            [current](IItemsPlaceConteiner& places) { places.OnHighlightItem(current); });
    }
    Report("OnSpawnItem: " + Required(item).Name());
}

// Points at the item remembered by OnSpawnItem(), not at `item`; with none remembered, null goes
// to MoveToTarget(), which throws MissingArgumentError.
void TutorialLevel1::OnSpawnCompleted(Item* item) {
    (void)item;
    Finger().Show();
    Finger().MoveToTarget(_currentItem ? &_currentItem->GetTransform() : nullptr);
}

void TutorialLevel1::OnTakeItem(Item* item) {
    ItemPlace* place = nullptr;
    Item* current = _currentItem.Get();
    // The answer comes back through the captured `place`, so this relies on RaiseEvent calling the
    // listeners before it returns. With no place found the finger stays where it is.
    EventBus::RaiseEvent<IItemsPlaceConteiner>(
        [&place, current](IItemsPlaceConteiner& places) { place = places.GetItemPlace(current); });
    if (engine::IsAlive(place))
        Finger().MoveToTarget(&place->GetTransform());
    Report("OnTakeItem: " + Required(item).Name());
}

// With `_needFindItemCount` at 3, finds 1 and 2 send the finger back to the box and turn it on,
// find 3 switches on the magnet button and points there, and later finds are only reported and
// counted. The name is read before counting, so a dead item throws uncounted.
void TutorialLevel1::OnAddItemRoom(Item* item) {
    Report("OnAddItemRoom: " + Required(item).Name());
    const int found = ++_findedItemsCount;
    if (found < _needFindItemCount) {
        Finger().MoveToBox();
        Box().On();
    } else if (found == _needFindItemCount) {
        Watcher().Owner().SetActive(true);
        Finger().MoveToMagnete();
    }
}

void TutorialLevel1::OnClickMagneteButton() {
    PurchaseThenComplete();
}

void TutorialLevel1::OnUpdateData() {
    Finger().MoveToMagnete();
}

void TutorialLevel1::ComletedTutorial() {
    engine::Log::Info("Hide");
    EndLesson();
    EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStartTimer(); });
    Progress().SetActive(true);
    Report("Comleted");
    SetDeactiveObjects(true);
    // Comes last because switching the object off leads to OnDisable(), which takes the tutorial
    // off the bus.
    Owner().SetActive(false);
}

engine::GameObject& TutorialLevel1::Progress() const {
    if (!_progressView)
        throw engine::MissingObjectError(Describe("_progressView is not set"));
    return _progressView->Owner();
}

} // namespace game
