#include "game/Tutorial/TutorialLevel3.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/BoxConteiner.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Tutorial/FingerIcon.h"
#include "game/Tutorial/TutorialOnClickButton.h"
#include "game/Tutorial/TutorialSteps.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

using EventBusSystem::EventBus;

namespace {
constexpr ParamAETutorial Param = ParamAETutorial::Tutorial_3;
// The release that locks the box again, and the placement that starts the backlight step.
constexpr int ItemsBeforeBacklight = 3;
} // namespace

void TutorialLevel3::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelNumber", _levelNumber);
    engine::Field(v, "_helpButtonsConteiner", _helpButtonsConteiner);
    engine::Field(v, "_startOpenButtons", _startOpenButtons);
    engine::Field(v, "_fingerIcon", _fingerIcon);
    engine::Field(v, "_compasHelpButton", _compasHelpButton);
    engine::Field(v, "_backlightHelpButton", _backlightHelpButton);
    engine::Field(v, "_deactivesObjects", _deactivesObjects);
    engine::Inject(v, "_currentLevel", _currentLevel);
    engine::Inject(v, "_userStorage", _userStorage);
}

void TutorialLevel3::Awake() {
    if (TutorialSteps::IsLevel(_currentLevel, _levelNumber, Owner()))
        Initialize();
    else
        GetWorld().Destroy(this);
}

void TutorialLevel3::OnEnable() {
    EventBus::Subscribe(*this);
}

void TutorialLevel3::OnDisable() {
    EventBus::Unsubscribe(*this);
}

void TutorialLevel3::Initialize() {
    TutorialSteps::OpenButtons(_helpButtonsConteiner, _startOpenButtons);
}

void TutorialLevel3::SetDeactiveObjects(bool isActive) {
    TutorialSteps::SetActive(_deactivesObjects, isActive);
}

void TutorialLevel3::Start() {
    SetDeactiveObjects(false);
    Finger().Show();
    Finger().MoveToCompas();
    _boxConteiner = &TutorialSteps::LiveBox(_currentLevel);
    _currentCkickButton = &TutorialSteps::AddWatcher(_compasHelpButton.Get(), "_compasHelpButton");
    Box().Off();
    _currentCkickButton->OnClicked.Subscribe(Listener());
    TutorialSteps::Send(Param, "Start");
}

void TutorialLevel3::Watch(engine::GameObject* button, const char* field) {
    _currentCkickButton = &TutorialSteps::AddWatcher(button, field);
    _currentCkickButton->OnClicked.Subscribe(Listener());
}

void TutorialLevel3::OnClickBusterButton() {
    const int click = _countSkillClick++;
    switch (click) {
    case 0:
        TutorialSteps::Send(Param, "OnClickBusterButton: 0");
        Finger().MoveToBueButton();
        TutorialSteps::TopUp(_userStorage);
        break;
    case 1:
        TutorialSteps::Send(Param, "OnClickBusterButton: 1");
        Box().On();
        Finger().Hide();
        Watcher().OnClicked.Unsubscribe(Listener());
        break;
    case 2:
        TutorialSteps::Send(Param, "OnClickBusterButton: 2");
        Box().On();
        Finger().MoveToBueButton();
        TutorialSteps::TopUp(_userStorage);
        break;
    case 3:
        ComletedTutorial();
        break;
    default:
        break;
    }
}

void TutorialLevel3::OnUpdateData() {
    if (_countSkillClick < 2)
        Finger().MoveToCompas();
    else
        Finger().MoveToBacklight();
}

void TutorialLevel3::OnSpawnItem(Item* item) {
    (void)item;
    if (++_spawnItemCount == ItemsBeforeBacklight)
        Box().Off();
}

void TutorialLevel3::OnSpawnCompleted(Item* item) {
    (void)item;
    // On every landing, so what the start hid comes back with the first one.
    SetDeactiveObjects(true);
}

void TutorialLevel3::OnAddItemRoom(Item* item) {
    (void)item;
    if (++_findItemCount != ItemsBeforeBacklight)
        return;
    Box().Off();
    Finger().Show();
    Finger().MoveToBacklight();
    if (!_backlightHelpButton)
        throw engine::MissingObjectError("TutorialLevel3 on '" + Owner().Path() +
                                         "': _backlightHelpButton is not set");
    _backlightHelpButton->SetActive(true);
    Watch(_backlightHelpButton.Get(), "_backlightHelpButton");
}

void TutorialLevel3::OnTakeItem(Item* item) {
    (void)item;
}

void TutorialLevel3::ComletedTutorial() {
    Box().On();
    Finger().Hide();
    Watcher().OnClicked.Unsubscribe(Listener());
    TutorialSteps::Send(Param, "Comleted");
    GetWorld().Destroy(&Owner());
}

engine::Delegate<void()> TutorialLevel3::Listener() {
    return engine::Delegate<void()>::Of<&TutorialLevel3::OnClickBusterButton>(this);
}

FingerIcon& TutorialLevel3::Finger() const {
    if (!_fingerIcon)
        throw engine::MissingObjectError("TutorialLevel3 on '" + Owner().Path() +
                                         "': _fingerIcon is not set");
    return *_fingerIcon;
}

BoxConteiner& TutorialLevel3::Box() const {
    if (!_boxConteiner)
        throw engine::MissingObjectError("TutorialLevel3 on '" + Owner().Path() + "': no box taken");
    return *_boxConteiner;
}

TutorialOnClickButton& TutorialLevel3::Watcher() const {
    if (!_currentCkickButton)
        throw engine::MissingObjectError("TutorialLevel3 on '" + Owner().Path() + "': no watcher taken");
    return *_currentCkickButton;
}

} // namespace game
