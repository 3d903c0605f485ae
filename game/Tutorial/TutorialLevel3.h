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

// The third level's tutorial: the compass, then the backlight. Holds the box until the second
// compass click; locks it again on the third release; on the third placement it shows the
// backlight button and points at it, and the second backlight click completes it (its object is
// destroyed). Clicks over both buttons are counted, not purchases. Leaves the countdown alone,
// stores nothing, removes itself on other levels. Reports "Tutorial" {"Tutorial_3": ...}.
// Data fields: those of TutorialLevel, and "_compasHelpButton", "_backlightHelpButton".
class TutorialLevel3 : public TutorialLevel,
                       public EventBusSystem::GlobalSubscriber<IHelpSkillView, IBoxItem> {
  public:
    TutorialLevel3();

    void OnUpdateData() override;
    void OnAddItemRoom(Item* item) override;
    void OnSpawnItem(Item* item) override;
    void OnSpawnCompleted(Item* item) override;
    void OnTakeItem(Item* item) override;

    void OnClickBusterButton();
    void ComletedTutorial() override;

  protected:
    void Start() override;
    void OwnFields(engine::FieldVisitor& v) override;
    void OnClickWatched() override { OnClickBusterButton(); }

  private:
    engine::Ref<engine::GameObject> _compasHelpButton;
    engine::Ref<engine::GameObject> _backlightHelpButton;
    int _findItemCount = 0;
    int _spawnItemCount = 0;
};

} // namespace game
