#include "game/Tutorial/TutorialLevel2.h"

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
constexpr ParamAETutorial Param = ParamAETutorial::Tutorial_2;
} // namespace

void TutorialLevel2::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelNumber", _levelNumber);
    engine::Field(v, "_helpButtonsConteiner", _helpButtonsConteiner);
    engine::Field(v, "_fingerIcon", _fingerIcon);
    engine::Field(v, "_currentHelpButton", _currentHelpButton);
    engine::Field(v, "_startOpenButtons", _startOpenButtons);
    engine::Field(v, "_deactivesObjects", _deactivesObjects);
    engine::Inject(v, "_currentLevel", _currentLevel);
    engine::Inject(v, "_userStorage", _userStorage);
}

void TutorialLevel2::Awake() {
    if (TutorialSteps::IsLevel(_currentLevel, _levelNumber, Owner()))
        Initialize();
    else
        GetWorld().Destroy(this);
}

void TutorialLevel2::OnEnable() {
    EventBus::Subscribe(*this);
}

void TutorialLevel2::OnDisable() {
    EventBus::Unsubscribe(*this);
}

void TutorialLevel2::Initialize() {
    TutorialSteps::OpenButtons(_helpButtonsConteiner, _startOpenButtons);
}

void TutorialLevel2::SetDeactiveObjects(bool isActive) {
    TutorialSteps::SetActive(_deactivesObjects, isActive);
}

void TutorialLevel2::Start() {
    SetDeactiveObjects(false);
    Finger().Show();
    Finger().MoveToFreeze();
    _boxConteiner = &TutorialSteps::LiveBox(_currentLevel);
    _currentCkickButton = &TutorialSteps::AddWatcher(_currentHelpButton.Get(), "_currentHelpButton");
    Box().Off();
    _currentCkickButton->OnClicked.Subscribe(Listener());
    TutorialSteps::Send(Param, "Start");
}

void TutorialLevel2::OnClickMagneteButton() {
    const int click = _countSkillClick++;
    if (click == 0) {
        TutorialSteps::Send(Param, "OnClickMagneteButton");
        Finger().MoveToBueButton();
        TutorialSteps::TopUp(_userStorage);
    } else if (click == 1) {
        ComletedTutorial();
    }
}

void TutorialLevel2::OnUpdateData() {
    Finger().MoveToFreeze();
}

void TutorialLevel2::ComletedTutorial() {
    Box().On();
    Finger().Hide();
    Watcher().OnClicked.Unsubscribe(Listener());
    TutorialSteps::Send(Param, "Comleted");
    SetDeactiveObjects(true);
    Owner().SetActive(false);
}

engine::Delegate<void()> TutorialLevel2::Listener() {
    return engine::Delegate<void()>::Of<&TutorialLevel2::OnClickMagneteButton>(this);
}

FingerIcon& TutorialLevel2::Finger() const {
    if (!_fingerIcon)
        throw engine::MissingObjectError("TutorialLevel2 on '" + Owner().Path() +
                                         "': _fingerIcon is not set");
    return *_fingerIcon;
}

BoxConteiner& TutorialLevel2::Box() const {
    if (!_boxConteiner)
        throw engine::MissingObjectError("TutorialLevel2 on '" + Owner().Path() + "': no box taken");
    return *_boxConteiner;
}

TutorialOnClickButton& TutorialLevel2::Watcher() const {
    if (!_currentCkickButton)
        throw engine::MissingObjectError("TutorialLevel2 on '" + Owner().Path() +
                                         "': no watcher on the freeze button");
    return *_currentCkickButton;
}

} // namespace game
