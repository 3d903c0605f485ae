#pragma once
#include "engine/core/Event.h"
#include "engine/data/EventBinding.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"

namespace engine {

class Graphic;

// A UI button: a click on it (or on a child without a click handler of its own) calls its
// listeners while it is interactable, active and enabled, and no CanvasGroup above it has
// interactable off. The data's persistent calls ("onClick") run first, each on its own as
// EventBinding does; then the run-time listeners, in the order they were added, from the
// list as it stood when the click began. A run-time listener that throws is logged and
// ends that click: the listeners after it do not run.
// Its look follows its state at once (a colour tint on the target graphic, the Image on its
// own object unless "targetGraphic" names another): disabledColor while it or a CanvasGroup
// above it is not interactable, pressedColor while a press that began on it is held,
// normalColor otherwise. The tint multiplies the graphic's own colour; a disabled Button
// leaves the graphic untinted.
// Data fields: "interactable", "onClick", "targetGraphic", "normalColor", "pressedColor",
// "disabledColor".
class Button : public Component,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler {
  public:
    static constexpr Color DefaultNormalColor = Color::White();
    static constexpr Color DefaultPressedColor{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color DefaultDisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Run-time listeners: Subscribe(Delegate<void()>::Of<&T::M>(this)), Unsubscribe the same.
    Event<>& OnClick() { return _onClick; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Whether a click would reach the listeners now.
    bool IsInteractable() const;
    // A press that began on it is held.
    bool IsPressed() const { return _pressed; }

    // The graphic the tint goes to: "targetGraphic", else the Image on its own object (may be null).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Color NormalColor() const { return _normalColor; }
    Color PressedColor() const { return _pressedColor; }
    Color DisabledColor() const { return _disabledColor; }
    void SetColors(Color normal, Color pressed, Color disabled);

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Follows what it cannot be told of: groups above it, a target swapped in data.
    void LateUpdate() override;

  private:
    void Press();
    void ShowState();
    // Interactable as the look sees it: the flag and every CanvasGroup above.
    bool LooksInteractable() const;

    bool _interactable = true;
    bool _pressed = false;
    EventBinding _persistentOnClick;
    Event<> _onClick;
    Ref<Graphic> _targetGraphic;
    Color _normalColor = DefaultNormalColor;
    Color _pressedColor = DefaultPressedColor;
    Color _disabledColor = DefaultDisabledColor;
};

} // namespace engine
