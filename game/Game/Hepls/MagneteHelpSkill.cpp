#include "game/Game/Hepls/MagneteHelpSkill.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/IBoxConteiner.h"
#include "game/Game/IItemsPlaceConteiner.h"
#include "game/Game/Item.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"

namespace game {

using EventBusSystem::EventBus;

void MagneteHelpSkill::Fields(engine::FieldVisitor& v) {
    HelpSkill::Fields(v);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

// Released items still floating do not count: the magnet only takes what the box still holds.
void MagneteHelpSkill::Active() {
    if (!Box().HasItemsOnConteiner())
        return;
    if (!TrySpend())
        return;
    StartRoutine(Activing());
    RaiseUpdateData();
    SendAnalyticLog();
}

engine::Routine MagneteHelpSkill::Activing() {
    Item* released = nullptr;
    EventBus::RaiseEvent<IBoxConteiner>([&released](IBoxConteiner& box) { released = box.SpawnItem(); });
    engine::Ref<Item> item = released;
    // The box's failure is already in the log; the booster stays spent.
    if (!item)
        throw engine::MissingObjectError("MagneteHelpSkill: the box released no item to carry");
    co_await engine::WaitForSeconds(CarryDelay);
    // Taken and placed by the player meanwhile: nothing is left to carry.
    if (!item)
        throw engine::MissingObjectError("MagneteHelpSkill: the released item is gone before its carry");
    ItemPlace* place = nullptr;
    Item* carried = item.Get();
    EventBus::RaiseEvent<IItemsPlaceConteiner>(
        [&place, carried](IItemsPlaceConteiner& places) { place = places.GetItemPlace(carried); });
    // Without a place the item still stops where it is before the carry fails.
    carried->MoveToPlace(place);
}

game::BoxConteiner& MagneteHelpSkill::Box() const {
    game::BoxConteiner* box = LiveLevel(_currentLevel, "MagneteHelpSkill: ").BoxConteiner();
    if (box == nullptr)
        throw engine::MissingObjectError("MagneteHelpSkill: the live level has no box");
    return *box;
}

} // namespace game
