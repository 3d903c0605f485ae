#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"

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

// The second level's tutorial: the freeze. Holds the box and points at the freeze button; the
// first click on it sends the finger to the buy button (gold topped up to 400), the second
// completes: the box is given back and the tutorial's object deactivated. Clicks are counted,
// not purchases. Leaves the countdown alone, stores nothing, removes itself on other levels.
// Reports "Tutorial" {"Tutorial_2": ...}.
// Data fields: "_levelNumber", "_helpButtonsConteiner", "_fingerIcon", "_currentHelpButton",
// "_startOpenButtons", "_deactivesObjects"; injected "_currentLevel", "_userStorage".
class TutorialLevel2 : public engine::Component, public EventBusSystem::GlobalSubscriber<IHelpSkillView> {
  public:
    void OnUpdateData() override;

    void Initialize();
    void SetDeactiveObjects(bool isActive);
    // The freeze button's listener (named for the magnet, as the analytics value is).
    void OnClickMagneteButton();
    void ComletedTutorial();

    int CountSkillClick() const { return _countSkillClick; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    FingerIcon& Finger() const;
    BoxConteiner& Box() const;
    TutorialOnClickButton& Watcher() const;
    engine::Delegate<void()> Listener();

    int _levelNumber = 0;
    engine::Ref<engine::Transform> _helpButtonsConteiner;
    engine::Ref<FingerIcon> _fingerIcon;
    engine::Ref<engine::GameObject> _currentHelpButton;
    int _startOpenButtons = 2;
    std::vector<engine::Ref<engine::GameObject>> _deactivesObjects;
    int _countSkillClick = 0;
    engine::Ref<BoxConteiner> _boxConteiner;
    engine::Ref<TutorialOnClickButton> _currentCkickButton;
    ICurrentLevel* _currentLevel = nullptr;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
