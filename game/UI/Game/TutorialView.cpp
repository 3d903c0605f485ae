#include "game/UI/Game/TutorialView.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"

namespace game {

void TutorialView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_lastLevel", _lastLevel);
    engine::Field(v, "_canvasGroup", _canvasGroup);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void TutorialView::Awake() {
    const game::Level* level = _currentLevel ? _currentLevel->Level() : nullptr;
    if (!level)
        throw engine::MissingObjectError("TutorialView on '" + Owner().Path() + "': no live level");
    if (level->Number() > _lastLevel)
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
    if (!_canvasGroup)
        throw engine::MissingObjectError("TutorialView on '" + Owner().Path() + "': _canvasGroup is not set");
    _canvasGroup->SetAlpha(alpha);
}

} // namespace game
