/*
 * Supplies the leave-level button with its level source and, after the interstitial gate, loads
 * "MainMenu" without passing any level along.
 */
#include "game/UI/Game/Buttons/ToMainMenuButton.h"

#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/Levels/ICurrentLevel.h"

namespace game {

void ToMainMenuButton::Fields(engine::FieldVisitor& v) {
    LeaveLevelButton::Fields(v);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void ToMainMenuButton::AfterAd() {
    GetWorld().LoadScene("MainMenu");
}

} // namespace game
