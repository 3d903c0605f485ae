/*
 * Sends a GameScene event on enable and another on disable, both carrying the text from GetValue.
 * The number is read afresh each time, so an injected service must still hold its level at
 * disable, or GetValue throws before the event is sent.
 */
#include "game/Services/Analytics/AnalyticsSceneLevel.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEGameScene.h"

namespace game {

void AnalyticsSceneLevel::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_currentLevel", _currentLevel);
}

std::string AnalyticsSceneLevel::GetValue() const {
    // No service is an accepted case; a service without a level is an error.
    if (_currentLevel == nullptr)
        return LevelName;
    const game::Level* level = _currentLevel->Level();
    if (level == nullptr)
        throw engine::MissingObjectError("AnalyticsSceneLevel: the level scene has no live level");
    return std::string(LevelName) + "_" + std::to_string(level->Number());
}

void AnalyticsSceneLevel::OnEnable() {
    AnalyticsSystem::Instance().SendEvent(AEGameScene(ParamGameScene::Enter, GetValue()));
}

void AnalyticsSceneLevel::OnDisable() {
    AnalyticsSystem::Instance().SendEvent(AEGameScene(ParamGameScene::Exit, GetValue()));
}

} // namespace game
