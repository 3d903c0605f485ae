/*
 * Carries the steps a level tutorial is built from: staying or leaving by level number, starting
 * the lesson, counting clicks and ending it. Awake() decides whether the component stays;
 * BeginLesson() then takes the box, so Box() throws until it has run. Clicks on the watched button
 * arrive at OnClickWatched(), and PurchaseThenComplete() uses the click count to choose the step.
 * EndLesson() turns the box on, hides the finger and stops listening, while showing
 * `_deactivesObjects` again is left to the derived class.
 */
#include "game/Tutorial/TutorialLevel.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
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

// The numbers are defaults that Fields() can replace from data, while `param` and `watcherMissing`
// stay as given. The text is kept as a pointer, so it must outlive the tutorial; a string literal
// does.
TutorialLevel::TutorialLevel(ParamAETutorial param, int levelNumber, int startOpenButtons,
                             const char* watcherMissing)
    : _param(param), _watcherMissing(watcherMissing), _levelNumber(levelNumber),
      _startOpenButtons(startOpenButtons) {}

void TutorialLevel::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelNumber", _levelNumber);
    engine::Field(v, "_helpButtonsConteiner", _helpButtonsConteiner);
    engine::Field(v, "_fingerIcon", _fingerIcon);
    engine::Field(v, "_startOpenButtons", _startOpenButtons);
    engine::Field(v, "_deactivesObjects", _deactivesObjects);
    // The derived class adds its fields through this hook because Fields() itself is final.
    OwnFields(v);
    engine::Inject(v, "_currentLevel", _currentLevel);
    engine::Inject(v, "_userStorage", _userStorage);
}

// Where the level does not match, the component alone is destroyed, not its object.
void TutorialLevel::Awake() {
    if (TutorialSteps::IsLevel(_currentLevel, _levelNumber, Owner()))
        Initialize();
    else
        GetWorld().Destroy(this);
}

void TutorialLevel::OnEnable() {
    EventBus::Subscribe(*this);
}

void TutorialLevel::OnDisable() {
    EventBus::Unsubscribe(*this);
}

void TutorialLevel::Initialize() {
    TutorialSteps::OpenButtons(_helpButtonsConteiner, _startOpenButtons);
}

void TutorialLevel::SetDeactiveObjects(bool isActive) {
    TutorialSteps::SetActive(_deactivesObjects, isActive);
}

void TutorialLevel::BeginLesson(void (FingerIcon::*firstAnchor)(), engine::GameObject* button,
                                const char* field) {
    SetDeactiveObjects(false);
    Finger().Show();
    (Finger().*firstAnchor)();
    _boxConteiner = &TutorialSteps::LiveBox(_currentLevel);
    Watch(button, field);
}

void TutorialLevel::Watch(engine::GameObject* button, const char* field) {
    _currentCkickButton = &TutorialSteps::AddWatcher(button, field);
    _currentCkickButton->OnClicked.Subscribe(Listener());
}

void TutorialLevel::EndLesson() {
    Box().On();
    Finger().Hide();
    Watcher().OnClicked.Unsubscribe(Listener());
}

void TutorialLevel::LeadToPurchase() {
    Finger().MoveToBueButton();
    TutorialSteps::TopUp(_userStorage);
}

// NextClick() returns the old count and then raises it: the first click gives 0, the second 1, and
// from the third on (2, 3, ...) neither branch runs.
void TutorialLevel::PurchaseThenComplete() {
    const int click = NextClick();
    if (click == 0) {
        Report("OnClickMagneteButton");
        LeadToPurchase();
    } else if (click == 1) {
        ComletedTutorial();
    }
}

void TutorialLevel::Report(const std::string& value) const {
    TutorialSteps::Send(_param, value);
}

// Subscribe and Unsubscribe each get a fresh delegate from here, bound to the same method and
// object so that the second can match the first.
engine::Delegate<void()> TutorialLevel::Listener() {
    return engine::Delegate<void()>::Of<&TutorialLevel::OnClickWatched>(this);
}

engine::GameObject* TutorialLevel::HelpButton(int index) const {
    // A negative index must stop here: cast to std::size_t, -1 would become the largest index
    // instead.
    if (!_helpButtonsConteiner || index < 0)
        return nullptr;
    engine::Transform* button = _helpButtonsConteiner->GetChild(static_cast<std::size_t>(index));
    return button ? &button->Owner() : nullptr;
}

std::string TutorialLevel::Describe(const std::string& what) const {
    return TypeName() + " on '" + Owner().Path() + "': " + what;
}

FingerIcon& TutorialLevel::Finger() const {
    if (!_fingerIcon)
        throw engine::MissingObjectError(Describe("_fingerIcon is not set"));
    return *_fingerIcon;
}

BoxConteiner& TutorialLevel::Box() const {
    if (!_boxConteiner)
        throw engine::MissingObjectError(Describe("no box taken"));
    return *_boxConteiner;
}

TutorialOnClickButton& TutorialLevel::Watcher() const {
    if (!_currentCkickButton)
        throw engine::MissingObjectError(Describe(std::string("no watcher ") + _watcherMissing));
    return *_currentCkickButton;
}

} // namespace game
