#include "engine/ui/events/Button.h"

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SafeCall.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(Owner());
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        Press();
}

void Button::Press() {
    _persistentOnClick.Invoke();
    SafeCall([this] { return TypeName() + " on '" + Owner().Path() + "' OnClick"; },
             [this] { _onClick.Invoke(); });
}

void Button::Fields(FieldVisitor& v) {
    Field(v, "interactable", _interactable);
    Field(v, "onClick", _persistentOnClick);
}

} // namespace engine
