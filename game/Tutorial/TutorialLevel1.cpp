#include "game/Tutorial/TutorialLevel1.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/IItemsPlaceConteiner.h"
#include "game/Game/ITimer.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Tutorial/FingerIcon.h"
#include "game/Tutorial/TutorialOnClickButton.h"
#include "game/Tutorial/TutorialSteps.h"
#include "game/UI/Game/ProgressView.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

using EventBusSystem::EventBus;

namespace {

constexpr ParamAETutorial Param = ParamAETutorial::Tutorial_1;

const Item& Required(const Item* item) {
    if (!engine::IsAlive(item))
        throw engine::MissingArgumentError("item");
    return *item;
}

} // namespace

void TutorialLevel1::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelNumber", _levelNumber);
    engine::Field(v, "_helpButtonsConteiner", _helpButtonsConteiner);
    engine::Field(v, "_fingerIcon", _fingerIcon);
    engine::Field(v, "_progressView", _progressView);
    engine::Field(v, "_startOpenButtons", _startOpenButtons);
    engine::Field(v, "_needFindItemCount", _needFindItemCount);
    engine::Field(v, "_openButtonIndex", _openButtonIndex);
    engine::Field(v, "_deactivesObjects", _deactivesObjects);
    engine::Inject(v, "_currentLevel", _currentLevel);
    engine::Inject(v, "_userStorage", _userStorage);
}

void TutorialLevel1::Awake() {
    if (TutorialSteps::IsLevel(_currentLevel, _levelNumber, Owner()))
        Initialize();
    else
        GetWorld().Destroy(this);
}

void TutorialLevel1::OnEnable() {
    EventBus::Subscribe(*this);
}

void TutorialLevel1::OnDisable() {
    EventBus::Unsubscribe(*this);
}

void TutorialLevel1::Initialize() {
    TutorialSteps::OpenButtons(_helpButtonsConteiner, _startOpenButtons);
}

void TutorialLevel1::SetDeactiveObjects(bool isActive) {
    TutorialSteps::SetActive(_deactivesObjects, isActive);
}

void TutorialLevel1::Start() {
    SetDeactiveObjects(false);
    Finger().Show();
    Finger().MoveToBox();
    _boxConteiner = &TutorialSteps::LiveBox(_currentLevel);
    _magneteButton = &TutorialSteps::AddWatcher(MagneteButtonObject(), "the magnet button");
    _magneteButton->OnClicked.Subscribe(MagneteListener());
    EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStopTimer(); });
    Progress().SetActive(false);
    TutorialSteps::Send(Param, "Start");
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
    TutorialSteps::Send(Param, "OnSpawnItem: " + Required(item).Name());
}

void TutorialLevel1::OnSpawnCompleted(Item* item) {
    (void)item;
    Finger().Show();
    Finger().MoveToTarget(_currentItem ? &_currentItem->GetTransform() : nullptr);
}

void TutorialLevel1::OnTakeItem(Item* item) {
    ItemPlace* place = nullptr;
    Item* current = _currentItem.Get();
    EventBus::RaiseEvent<IItemsPlaceConteiner>(
        [&place, current](IItemsPlaceConteiner& places) { place = places.GetItemPlace(current); });
    if (engine::IsAlive(place))
        Finger().MoveToTarget(&place->GetTransform());
    TutorialSteps::Send(Param, "OnTakeItem: " + Required(item).Name());
}

void TutorialLevel1::OnAddItemRoom(Item* item) {
    TutorialSteps::Send(Param, "OnAddItemRoom: " + Required(item).Name());
    const int found = ++_findedItemsCount;
    if (found < _needFindItemCount) {
        Finger().MoveToBox();
        Box().On();
    } else if (found == _needFindItemCount) {
        MagneteButton().Owner().SetActive(true);
        Finger().MoveToMagnete();
    }
}

void TutorialLevel1::OnClickMagneteButton() {
    const int click = _countSkillClick++;
    if (click == 0) {
        TutorialSteps::Send(Param, "OnClickMagneteButton");
        Finger().MoveToBueButton();
        TutorialSteps::TopUp(_userStorage);
    } else if (click == 1) {
        ComletedTutorial();
    }
}

void TutorialLevel1::OnUpdateData() {
    Finger().MoveToMagnete();
}

void TutorialLevel1::ComletedTutorial() {
    engine::Log::Info("Hide");
    Box().On();
    Finger().Hide();
    MagneteButton().OnClicked.Unsubscribe(MagneteListener());
    EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStartTimer(); });
    Progress().SetActive(true);
    TutorialSteps::Send(Param, "Comleted");
    SetDeactiveObjects(true);
    Owner().SetActive(false);
}

engine::Delegate<void()> TutorialLevel1::MagneteListener() {
    return engine::Delegate<void()>::Of<&TutorialLevel1::OnClickMagneteButton>(this);
}

FingerIcon& TutorialLevel1::Finger() const {
    if (!_fingerIcon)
        throw engine::MissingObjectError("TutorialLevel1 on '" + Owner().Path() +
                                         "': _fingerIcon is not set");
    return *_fingerIcon;
}

engine::GameObject* TutorialLevel1::MagneteButtonObject() const {
    if (!_helpButtonsConteiner || _openButtonIndex < 0)
        return nullptr;
    engine::Transform* button = _helpButtonsConteiner->GetChild(static_cast<std::size_t>(_openButtonIndex));
    return button ? &button->Owner() : nullptr;
}

engine::GameObject& TutorialLevel1::Progress() const {
    if (!_progressView)
        throw engine::MissingObjectError("TutorialLevel1 on '" + Owner().Path() +
                                         "': _progressView is not set");
    return _progressView->Owner();
}

TutorialOnClickButton& TutorialLevel1::MagneteButton() const {
    if (!_magneteButton)
        throw engine::MissingObjectError("TutorialLevel1 on '" + Owner().Path() +
                                         "': no watcher on the magnet button");
    return *_magneteButton;
}

BoxConteiner& TutorialLevel1::Box() const {
    if (!_boxConteiner)
        throw engine::MissingObjectError("TutorialLevel1 on '" + Owner().Path() + "': no box taken");
    return *_boxConteiner;
}

} // namespace game
