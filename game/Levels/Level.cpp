#include "game/Levels/Level.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Core/GameLevelConteinerDI.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/ItemsPlaceConteiner.h"

namespace game {

void Level::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_configuration", _configuration);
    engine::Field(v, "_boxConteiner", _boxConteiner);
    engine::Field(v, "_itemsPlaceConteiner", _itemsPlaceConteiner);
}

void Level::Awake() {
    // Copies of templates get no injection of their own; the root brings its tree in.
    GameLevelConteinerDI* holder = GameLevelConteinerDI::Instance();
    if (holder == nullptr)
        throw engine::MissingObjectError("Level '" + Owner().Path() +
                                         "': no GameLevelConteinerDI keeps the level scene's container");
    holder->InjectRecursive(Owner());
}

} // namespace game
