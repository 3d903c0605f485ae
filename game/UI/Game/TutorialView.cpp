/*
 * Shows or fades a tutorial overlay on bus events, and removes it at creation on later levels. The
 * object stays active while faded, so it remains subscribed and can be shown again by OnEnter.
 */
#include "game/UI/Game/TutorialView.h"

#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"
#include "game/UI/RequireField.h"

namespace game {

void TutorialView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_lastLevel", _lastLevel);
    engine::Field(v, "_canvasGroup", _canvasGroup);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void TutorialView::Awake() {
    // The last level itself still counts: with the default of 3, level 3 keeps the overlay and
    // level 4 destroys it.
    if (LiveLevel(_currentLevel, *this).Number() > _lastLevel)
        GetWorld().Destroy(&Owner());
}

void TutorialView::OnEnable() {
    EventBusSystem::EventBus::Subscribe(*this);
}

void TutorialView::OnDisable() {
    EventBusSystem::EventBus::Unsubscribe(*this);
}

void TutorialView::OnEnter() {
    SetAlpha(1);
}

void TutorialView::OnExit() {
    SetAlpha(0);
}

void TutorialView::SetAlpha(float alpha) {
    RequireField(*this, _canvasGroup, "_canvasGroup").SetAlpha(alpha);
}

} // namespace game
