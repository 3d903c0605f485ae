#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace game {

// Base of the stand-alone buttons: OnClick runs on each click of the Button on its own object
// while this component is enabled (one listener per enabling). Subclasses are registered with
// engine::Button as a requirement, which a run-time AddComponent adds; scene data lists the
// Button itself, and without one enabling throws MissingObjectError naming "_button".
// Overrides of Awake/OnEnable/OnDisable call the base first.
class ButtonView : public engine::Component {
  public:
    virtual void OnClick() = 0;

    void InteractableOn();
    void InteractableOff();
    void SetInteractable(bool isInteractable);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Button& TargetButton() const;

    engine::Ref<engine::Button> _button;
};

} // namespace game
