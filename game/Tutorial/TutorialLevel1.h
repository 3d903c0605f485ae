#pragma once
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/IBoxItem.h"
#include "game/Tutorial/TutorialLevel.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class Item;
class ProgressView;

// The first level's tutorial, run on every play of level `_levelNumber` and storing nothing. It
// holds the countdown, hides the progress display, guides `_needFindItemCount` placements one
// item at a time (the box locked while an item is out), then shows the magnet button and walks
// the player through buying and using it; the second magnet click completes it. On any other
// level it removes itself when created. Reports "Tutorial" {"Tutorial_1": ...} per step.
// Data fields: those of TutorialLevel, and "_progressView", "_needFindItemCount", "_openButtonIndex".
class TutorialLevel1 : public TutorialLevel,
                       public EventBusSystem::GlobalSubscriber<IBoxItem, IHelpSkillView> {
  public:
    TutorialLevel1();

    void OnAddItemRoom(Item* item) override;
    void OnSpawnItem(Item* item) override;
    void OnSpawnCompleted(Item* item) override;
    void OnTakeItem(Item* item) override;
    void OnUpdateData() override;

    void OnClickMagneteButton();
    void ComletedTutorial() override;

    int FindedItemsCount() const { return _findedItemsCount; }

  protected:
    void Start() override;
    void OwnFields(engine::FieldVisitor& v) override;
    void OnClickWatched() override { OnClickMagneteButton(); }

  private:
    engine::GameObject& Progress() const;

    engine::Ref<ProgressView> _progressView;
    int _needFindItemCount = 5;
    int _openButtonIndex = 0;
    engine::Ref<Item> _currentItem;
    int _findedItemsCount = 0;
};

} // namespace game
