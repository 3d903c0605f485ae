/*
 * Lights the level's places, waits, then dims them in a single routine. Places() fetches the
 * container from the live level at each use and throws before anything is lit when there is none.
 */
#include "game/Game/Hepls/BacklightHelpSkill.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/Ref.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"

namespace game {

void BacklightHelpSkill::Fields(engine::FieldVisitor& v) {
    HelpSkill::Fields(v);
    engine::Field(v, "_duration", _duration);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

// Filled places are skipped both ways: a place whose item snapped in meanwhile stays as it is.
engine::Routine BacklightHelpSkill::Showing() {
    // A local copy, so the dimming pass walks the same places as the lighting pass even though the
    // routine is suspended in between.
    const std::vector<engine::Ref<ItemPlace>> places = Places().Items();
    for (const engine::Ref<ItemPlace>& place : places)
        if (place)
            place->HighlightOn();
    co_await engine::WaitForSeconds(_duration);
    for (const engine::Ref<ItemPlace>& place : places)
        if (place)
            place->HighlightOff();
    // Comes after the dimming, so the use counts as running until the lights are out.
    ShowingEnded();
}

game::ItemsPlaceConteiner& BacklightHelpSkill::Places() const {
    game::ItemsPlaceConteiner* places =
        LiveLevel(_currentLevel, "BacklightHelpSkill: ").ItemsPlaceConteiner();
    if (places == nullptr)
        throw engine::MissingObjectError("BacklightHelpSkill: the live level has no place container");
    return *places;
}

} // namespace game
