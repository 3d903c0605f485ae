/*
 * Sends a GameScene event with Enter on enable and Exit on disable, using the scene name from the
 * data as value. An AnalyticsSystem must be alive both times, or Instance throws.
 */
#include "game/Services/Analytics/AnalyticsSceneMainMenu.h"

#include "engine/data/Fields.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEGameScene.h"

namespace game {

void AnalyticsSceneMainMenu::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_nameScene", _nameScene);
}

void AnalyticsSceneMainMenu::OnEnable() {
    AnalyticsSystem::Instance().SendEvent(AEGameScene(ParamGameScene::Enter, _nameScene));
}

void AnalyticsSceneMainMenu::OnDisable() {
    AnalyticsSystem::Instance().SendEvent(AEGameScene(ParamGameScene::Exit, _nameScene));
}

} // namespace game
