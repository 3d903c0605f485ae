/*
 * Loads the "Game" scene again with the current level's own template, once the base button's click
 * has passed the interstitial gate.
 */
#include "game/UI/Game/Buttons/RestartLevelButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"

namespace game {

void RestartLevelButton::Fields(engine::FieldVisitor& v) {
    LeaveLevelButton::Fields(v);
    engine::Inject(v, "_levelInfo", _levelInfo);
}

void RestartLevelButton::AfterAd() {
    // A missing level source and a missing template both end as null, so either throws before any
    // scene is loaded.
    game::Level* prefab = _levelInfo ? _levelInfo->Prefab() : nullptr;
    if (!prefab)
        throw engine::MissingObjectError("RestartLevelButton on '" + Owner().Path() + "': no level template");
    GetWorld().LoadScene<game::Level*>("Game", prefab);
}

} // namespace game
