/*
 * Shows the lost level and charges for it on entry. Start registers the screen with the state
 * machine and hides it; Enter then takes the life, plays the sound, shows the panel and reports
 * the loss. Exit only hides the panel and gives nothing back.
 */
#include "game/UI/Game/FallenRestartLevelView.h"

#include "engine/data/Fields.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AELevelProgress.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/RequireField.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void FallenRestartLevelView::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
    engine::Inject(v, "_soundsStorage", _soundsStorage);
    engine::Inject(v, "_userStorage", _userStorage);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void FallenRestartLevelView::Start() {
    RequireField(*this, _stateMashineUI, "_stateMashineUI").AddState(this);
    Hide();
}

void FallenRestartLevelView::Enter() {
    // Charged on each entry, so entering twice costs two lives. The restart button takes none
    // itself, which keeps a retry at one life.
    RequireField(*this, _userStorage, "_userStorage").AddHealth(-1);
    RequireField(*this, _soundsStorage, "_soundsStorage").PlaySound(SoundsType::Lose);
    Show();
    AnalyticsSystem::Instance().SendEvent(AELevelProgress(ParamLevelProgress::Lose, LevelName()));
}

void FallenRestartLevelView::Exit() {
    Hide();
}

const std::string& FallenRestartLevelView::LevelName() const {
    return LiveLevel(&RequireField(*this, _currentLevel, "_currentLevel"), *this).Name();
}

} // namespace game
