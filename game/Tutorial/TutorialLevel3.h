#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/IBoxItem.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BoxConteiner;
class FingerIcon;
class ICurrentLevel;
class Item;
class TutorialOnClickButton;
class UserStorage;

// The third level's tutorial: the compass, then the backlight. Holds the box until the second
// compass click; locks it again on the third release; on the third placement it shows the
// backlight button and points at it, and the second backlight click completes it (its object is
// destroyed). Clicks over both buttons are counted, not purchases. Leaves the countdown alone,
// stores nothing, removes itself on other levels. Reports "Tutorial" {"Tutorial_3": ...}.
// Data fields: "_levelNumber", "_helpButtonsConteiner", "_startOpenButtons", "_fingerIcon",
// "_compasHelpButton", "_backlightHelpButton", "_deactivesObjects"; injected "_currentLevel",
// "_userStorage".
class TutorialLevel3 : public engine::Component,
                       public EventBusSystem::GlobalSubscriber<IHelpSkillView, IBoxItem> {
  public:
    void OnUpdateData() override;
    void OnAddItemRoom(Item* item) override;
    void OnSpawnItem(Item* item) override;
    void OnSpawnCompleted(Item* item) override;
    void OnTakeItem(Item* item) override;

    void Initialize();
    void SetDeactiveObjects(bool isActive);
    void OnClickBusterButton();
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
    // Adds a watcher to `button`, keeps it as the current one and listens to it.
    void Watch(engine::GameObject* button, const char* field);
    engine::Delegate<void()> Listener();

    int _levelNumber = 3;
    engine::Ref<engine::Transform> _helpButtonsConteiner;
    int _startOpenButtons = 3;
    engine::Ref<FingerIcon> _fingerIcon;
    engine::Ref<engine::GameObject> _compasHelpButton;
    engine::Ref<engine::GameObject> _backlightHelpButton;
    std::vector<engine::Ref<engine::GameObject>> _deactivesObjects;
    int _countSkillClick = 0;
    int _findItemCount = 0;
    int _spawnItemCount = 0;
    engine::Ref<BoxConteiner> _boxConteiner;
    engine::Ref<TutorialOnClickButton> _currentCkickButton;
    ICurrentLevel* _currentLevel = nullptr;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
