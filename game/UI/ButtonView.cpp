#include "game/UI/ButtonView.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/Button.h"

namespace game {

void ButtonView::Awake() {
    _button = GetComponent<engine::Button>();
}

void ButtonView::OnEnable() {
    // A virtual member pointer, so the click reaches the most derived OnClick.
    TargetButton().OnClick().Subscribe(engine::Delegate<void()>::Of<&ButtonView::OnClick>(this));
}

void ButtonView::OnDisable() {
    // The button may already be gone when the object is torn down.
    if (_button)
        _button->OnClick().Unsubscribe(engine::Delegate<void()>::Of<&ButtonView::OnClick>(this));
}

void ButtonView::InteractableOn() {
    SetInteractable(true);
}

void ButtonView::InteractableOff() {
    SetInteractable(false);
}

void ButtonView::SetInteractable(bool isInteractable) {
    TargetButton().SetInteractable(isInteractable);
}

engine::Button& ButtonView::TargetButton() const {
    if (!_button)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() + "': _button is missing");
    return *_button;
}

} // namespace game
