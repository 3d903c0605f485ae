/*
 * Turns pointer events into clicks and shows the button's state as a tint on its target graphic.
 * Handlers and setters change the flags or colours, then ShowState derives the tint from them.
 * Clicks need an active, enabled button, while the tint depends only on the button's own flag and
 * its canvas groups.
 */
#include "engine/ui/events/Button.h"

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SafeCall.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Otherwise a button disabled while held would show as pressed once enabled again.
    if (!interactable)
        _pressed = false;
    if (IsActiveAndEnabled())
        ShowState();
}

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(Owner());
}

bool Button::LooksInteractable() const {
    return _interactable && CanvasGroup::IsInteractable(Owner());
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* target = _targetGraphic.Get())
        return target;
    return GetComponent<Image>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // Clears the tint from the outgoing graphic before the reference changes; afterwards
    // TargetGraphic would no longer find it.
    if (Graphic* old = TargetGraphic(); old && old != graphic)
        old->SetTint(Color::White());
    _targetGraphic = Ref<Graphic>(graphic);
    if (IsActiveAndEnabled())
        ShowState();
}

void Button::SetColors(Color normal, Color pressed, Color disabled) {
    _normalColor = normal;
    _pressedColor = pressed;
    _disabledColor = disabled;
    if (IsActiveAndEnabled())
        ShowState();
}

void Button::ShowState() {
    Graphic* target = TargetGraphic();
    if (!target)
        return;
    // Disabled wins over pressed.
    if (!LooksInteractable())
        target->SetTint(_disabledColor);
    else
        target->SetTint(_pressed ? _pressedColor : _normalColor);
}

void Button::OnPointerClick(const PointerEventData&) {
    // Checked again here, as the state may have changed since the pointer went down.
    if (IsInteractable())
        Press();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable())
        return;
    _pressed = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Released without an interactable check, so a button blocked while held does not stay
    // pressed.
    _pressed = false;
    ShowState();
}

void Button::OnEnable() {
    ShowState();
}

void Button::OnDisable() {
    _pressed = false;
    if (Graphic* target = TargetGraphic())
        target->SetTint(Color::White());
}

void Button::LateUpdate() {
    // Refreshed every frame because a CanvasGroup can change the outcome without calling the
    // button.
    ShowState();
}

// Runs the data binding first, then the code listeners through SafeCall, whose first lambda builds
// the label naming this button. Interactability is left to the caller, as in OnPointerClick.
void Button::Press() {
    _persistentOnClick.Invoke();
    SafeCall([this] { return TypeName() + " on '" + Owner().Path() + "' OnClick"; },
             [this] { _onClick.Invoke(); });
}

void Button::Fields(FieldVisitor& v) {
    Field(v, "interactable", _interactable);
    Field(v, "onClick", _persistentOnClick);
    Field(v, "targetGraphic", _targetGraphic);
    Field(v, "normalColor", _normalColor);
    Field(v, "pressedColor", _pressedColor);
    Field(v, "disabledColor", _disabledColor);
}

} // namespace engine
