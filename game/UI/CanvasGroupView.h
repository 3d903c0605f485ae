#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Base of the panels: shows and hides the CanvasGroup on its own object, at once (no fade).
// Subclasses are registered with CanvasGroup as a requirement (added by a run-time AddComponent;
// scene data lists the group itself); a missing group is a MissingObjectError naming
// "_canvasGroup" when Show or Hide runs.
class CanvasGroupView : public engine::Component {
  protected:
    void Awake() override;

    // Opacity 1, interactable, blocks raycasts.
    void Show();
    // Opacity 0, not interactable, lets touches through.
    void Hide();

  private:
    engine::CanvasGroup& Group() const;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace game
