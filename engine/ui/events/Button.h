#pragma once
#include "engine/core/Event.h"
#include "engine/data/EventBinding.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/IPointerClickHandler.h"

namespace engine {

// A UI button: a click on it (or on a child without a click handler of its own) calls its
// listeners while it is interactable, active and enabled, and no CanvasGroup above it has
// interactable off. The data's persistent calls ("onClick") run first, each on its own as
// EventBinding does; then the run-time listeners, in the order they were added, from the
// list as it stood when the click began. A run-time listener that throws is logged and
// ends that click: the listeners after it do not run.
// Data fields: "interactable", "onClick".
class Button : public Component, public IPointerClickHandler {
public:
    // Run-time listeners: Subscribe(Delegate<void()>::Of<&T::M>(this)), Unsubscribe the same.
    Event<>& OnClick() { return _onClick; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Whether a click would reach the listeners now.
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& eventData) override;

    void Fields(FieldVisitor& v) override;

private:
    void Press();

    bool _interactable = true;
    EventBinding _persistentOnClick;
    Event<> _onClick;
};

} // namespace engine
