/*
 * Looks the group up once in Awake, which has to run before Show or Hide. Both write the same
 * three properties, so each fully undoes the other.
 */
#include "game/UI/CanvasGroupView.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void CanvasGroupView::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void CanvasGroupView::Show() {
    engine::CanvasGroup& group = Group();
    group.SetAlpha(1);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
}

// Opacity alone would leave an invisible panel still catching touches, hence the other two
// switches.
void CanvasGroupView::Hide() {
    engine::CanvasGroup& group = Group();
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
}

engine::CanvasGroup& CanvasGroupView::Group() const {
    if (!_canvasGroup)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': _canvasGroup is missing");
    return *_canvasGroup;
}

} // namespace game
