#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Opacity and input switches for a UI subtree. Groups nest: the alphas of every enabled group
// on an object and above it multiply into its drawing alpha; any of them not interactable makes
// the buttons below non-interactable; any not blocking raycasts takes the graphics below out of
// hit-testing. A disabled group has no effect. Data fields: "alpha", "interactable",
// "blocksRaycasts".
class CanvasGroup final : public Component {
  public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1; tweened by FadeAlpha.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The product of the alphas of the enabled groups on the object and above it (1 with none).
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group on the object or above it is not interactable.
    static bool IsInteractable(const GameObject& object);
    // The nearest object, from this one up, whose enabled group is not interactable; null when none is.
    static const GameObject* NotInteractableAt(const GameObject& object);
    // False when an enabled group on the object or above it does not block raycasts.
    static bool BlocksRaycasts(const GameObject& object);

    void Fields(FieldVisitor& v) override;

  private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
