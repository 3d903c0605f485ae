#pragma once
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Tutorial/TutorialLevel.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// The second level's tutorial: the freeze. Holds the box and points at the freeze button; the
// first click on it sends the finger to the buy button (gold topped up to 400), the second
// completes: the box is given back and the tutorial's object deactivated. Clicks are counted,
// not purchases. Leaves the countdown alone, stores nothing, removes itself on other levels.
// Reports "Tutorial" {"Tutorial_2": ...}.
// Data fields: those of TutorialLevel, and "_currentHelpButton".
class TutorialLevel2 : public TutorialLevel, public EventBusSystem::GlobalSubscriber<IHelpSkillView> {
  public:
    TutorialLevel2();

    void OnUpdateData() override;

    // The freeze button's listener (named for the magnet, as the analytics value is).
    void OnClickMagneteButton();
    void ComletedTutorial() override;

  protected:
    void Start() override;
    void OwnFields(engine::FieldVisitor& v) override;
    void OnClickWatched() override { OnClickMagneteButton(); }

  private:
    engine::Ref<engine::GameObject> _currentHelpButton;
};

} // namespace game
