#include "game/Game/Hepls/BacklightHelpSkill.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/Ref.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"

namespace game {

void BacklightHelpSkill::Fields(engine::FieldVisitor& v) {
    HelpSkill::Fields(v);
    engine::Field(v, "_duration", _duration);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void BacklightHelpSkill::Active() {
    if (_showing)
        return;
    if (!TrySpend())
        return;
    RaiseUpdateData();
    _showing = StartRoutine(Showing());
    SendAnalyticLog();
}

// Filled places are skipped both ways: a place whose item snapped in meanwhile stays as it is.
engine::Routine BacklightHelpSkill::Showing() {
    const std::vector<engine::Ref<ItemPlace>> places = Places().Items();
    for (const engine::Ref<ItemPlace>& place : places)
        if (place)
            place->HighlightOn();
    co_await engine::WaitForSeconds(_duration);
    for (const engine::Ref<ItemPlace>& place : places)
        if (place)
            place->HighlightOff();
    // The handle outlives its routine, so "free again" has to be said explicitly.
    _showing.Reset();
}

game::ItemsPlaceConteiner& BacklightHelpSkill::Places() const {
    game::Level* level = _currentLevel ? _currentLevel->Level() : nullptr;
    if (level == nullptr)
        throw engine::MissingObjectError("BacklightHelpSkill: no live level");
    game::ItemsPlaceConteiner* places = level->ItemsPlaceConteiner();
    if (places == nullptr)
        throw engine::MissingObjectError("BacklightHelpSkill: the live level has no place container");
    return *places;
}

} // namespace game
