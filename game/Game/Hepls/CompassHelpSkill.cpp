#include "game/Game/Hepls/CompassHelpSkill.h"

#include <cstddef>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"

namespace game {

void CompassHelpSkill::Fields(engine::FieldVisitor& v) {
    HelpSkill::Fields(v);
    engine::Field(v, "_count", _count);
    engine::Field(v, "_delay", _delay);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void CompassHelpSkill::OnEnable() {
    EventBusSystem::EventBus::Subscribe(*this);
}

void CompassHelpSkill::OnDisable() {
    EventBusSystem::EventBus::Unsubscribe(*this);
}

// The item ends its place right after this raise; dimming it now is the last chance.
void CompassHelpSkill::OnAddItemRoom(Item* item) {
    if (_lit && item != nullptr && item->CurrentPlace() == _lit.Get()) {
        _lit->HighlightOff();
        _lit.Reset();
    }
}

// Round and round the places of the next items; an entry leaves the list at its first visit
// after its place was filled, so the compass ends only when every one of them is filled.
engine::Routine CompassHelpSkill::Showing() {
    game::Level& level = LiveLevel(_currentLevel, "CompassHelpSkill: ");
    std::vector<engine::Ref<ItemPlace>> places = Places(level).GetItemPlaces(Box(level).GetNextItems(_count));
    std::size_t position = 0;
    while (!places.empty()) {
        if (position >= places.size())
            position = 0;
        if (!places[position]) {
            places.erase(places.begin() + static_cast<std::ptrdiff_t>(position));
            continue;
        }
        _lit = places[position];
        _lit->HighlightOn();
        co_await engine::WaitForSeconds(_delay);
        if (ItemPlace* place = _lit.Get())
            place->HighlightOff();
        _lit.Reset();
        ++position;
    }
    ShowingEnded();
}

game::BoxConteiner& CompassHelpSkill::Box(game::Level& level) {
    if (level.BoxConteiner() == nullptr)
        throw engine::MissingObjectError("CompassHelpSkill: the live level has no box");
    return *level.BoxConteiner();
}

game::ItemsPlaceConteiner& CompassHelpSkill::Places(game::Level& level) {
    if (level.ItemsPlaceConteiner() == nullptr)
        throw engine::MissingObjectError("CompassHelpSkill: the live level has no place container");
    return *level.ItemsPlaceConteiner();
}

} // namespace game
