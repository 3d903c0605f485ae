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
class ProgressView;
class TutorialOnClickButton;
class UserStorage;

// The first level's tutorial, run on every play of level `_levelNumber` and storing nothing. It
// holds the countdown, hides the progress display, guides `_needFindItemCount` placements one
// item at a time (the box locked while an item is out), then shows the magnet button and walks
// the player through buying and using it; the second magnet click completes it. On any other
// level it removes itself when created. Reports "Tutorial" {"Tutorial_1": ...} per step.
// Data fields: "_levelNumber", "_helpButtonsConteiner", "_fingerIcon", "_progressView",
// "_startOpenButtons", "_needFindItemCount", "_openButtonIndex", "_deactivesObjects";
// injected "_currentLevel", "_userStorage".
class TutorialLevel1 : public engine::Component,
                       public EventBusSystem::GlobalSubscriber<IBoxItem, IHelpSkillView> {
  public:
    void OnAddItemRoom(Item* item) override;
    void OnSpawnItem(Item* item) override;
    void OnSpawnCompleted(Item* item) override;
    void OnTakeItem(Item* item) override;
    void OnUpdateData() override;

    void Initialize();
    void SetDeactiveObjects(bool isActive);
    void OnClickMagneteButton();
    void ComletedTutorial();

    int FindedItemsCount() const { return _findedItemsCount; }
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
    // Child `_openButtonIndex` of the booster row; nullptr when there is none.
    engine::GameObject* MagneteButtonObject() const;
    engine::GameObject& Progress() const;
    TutorialOnClickButton& MagneteButton() const;
    engine::Delegate<void()> MagneteListener();

    int _levelNumber = 0;
    engine::Ref<engine::Transform> _helpButtonsConteiner;
    engine::Ref<FingerIcon> _fingerIcon;
    engine::Ref<ProgressView> _progressView;
    int _startOpenButtons = 0;
    int _needFindItemCount = 5;
    int _openButtonIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> _deactivesObjects;
    engine::Ref<Item> _currentItem;
    int _findedItemsCount = 0;
    int _countSkillClick = 0;
    engine::Ref<BoxConteiner> _boxConteiner;
    engine::Ref<TutorialOnClickButton> _magneteButton;
    ICurrentLevel* _currentLevel = nullptr;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
