#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/IGlobalSubscriber.h"
#include "game/Services/Analytics/Types/ParamAETutorial.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BoxConteiner;
class FingerIcon;
class ICurrentLevel;
class TutorialOnClickButton;
class UserStorage;

// What every level tutorial is: it stays only on level `_levelNumber` (on any other it removes
// itself when created, else it opens the first `_startOpenButtons` booster buttons), listens to
// the bus while enabled, hides `_deactivesObjects` while it runs, and watches one booster button
// at a time, counting its clicks. A derived class names its bus interfaces through
// GlobalSubscriber<...>, which shares this class's bus marker.
// Data fields: "_levelNumber", "_helpButtonsConteiner", "_fingerIcon", "_startOpenButtons",
// "_deactivesObjects", then the derived class's own; injected "_currentLevel", "_userStorage".
class TutorialLevel : public engine::Component, public virtual EventBusSystem::IGlobalSubscriber {
  public:
    void Initialize();
    void SetDeactiveObjects(bool isActive);
    virtual void ComletedTutorial() = 0;

    int CountSkillClick() const { return _countSkillClick; }

    void Fields(engine::FieldVisitor& v) final;

  protected:
    // `watcherMissing` ends the error when the watcher is asked for before one is taken.
    TutorialLevel(ParamAETutorial param, int levelNumber, int startOpenButtons, const char* watcherMissing);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The derived class's own data fields, read after the shared ones.
    virtual void OwnFields(engine::FieldVisitor& v) = 0;
    // A click on the watched button; its index is taken with NextClick().
    virtual void OnClickWatched() = 0;

    FingerIcon& Finger() const;
    BoxConteiner& Box() const;
    TutorialOnClickButton& Watcher() const;
    // Child `index` of the booster row; nullptr when there is none.
    engine::GameObject* HelpButton(int index) const;
    // "<type> on '<path>': <what>", for the derived class's own missing objects.
    std::string Describe(const std::string& what) const;

    // A start's first steps: the hidden objects hidden, the finger shown on `firstAnchor`, the
    // live level's box taken for Box() and `button` watched.
    void BeginLesson(void (FingerIcon::*firstAnchor)(), engine::GameObject* button, const char* field);
    // Adds a click watcher to `button`, keeps it as the current one and listens to it.
    void Watch(engine::GameObject* button, const char* field);
    // The index of this click (0 for the first), counting it.
    int NextClick() { return _countSkillClick++; }
    // A lesson's step done: the box given back, the finger hidden, the current watcher not heard.
    void EndLesson();
    // Points at the buy button and makes sure of the gold for the purchase.
    void LeadToPurchase();
    // A click of a one-button lesson: the first reports "OnClickMagneteButton" and leads to the
    // purchase, the second completes the tutorial, later ones do nothing.
    void PurchaseThenComplete();
    // "Tutorial" {"<this tutorial>": "<value>"}.
    void Report(const std::string& value) const;

  private:
    engine::Delegate<void()> Listener();

    ParamAETutorial _param;
    const char* _watcherMissing;
    int _levelNumber;
    engine::Ref<engine::Transform> _helpButtonsConteiner;
    engine::Ref<FingerIcon> _fingerIcon;
    int _startOpenButtons;
    std::vector<engine::Ref<engine::GameObject>> _deactivesObjects;
    int _countSkillClick = 0;
    engine::Ref<BoxConteiner> _boxConteiner;
    engine::Ref<TutorialOnClickButton> _currentCkickButton;
    ICurrentLevel* _currentLevel = nullptr;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
