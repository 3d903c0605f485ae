#include "game/Levels/LevelsFabric.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"

namespace game {

Level* LevelsFabric::GetLevelBy(std::int32_t number) const {
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        Level* level = _levels[i].Get();
        if (level == nullptr)
            throw engine::MissingObjectError("LevelsFabric '" + AssetPath() + "', field '_levels[" +
                                             std::to_string(i) + "]': no level template");
        if (level->Number() == number)
            return level;
    }
    throw engine::MissingArgumentError("level");
}

void LevelsFabric::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levels", _levels);
}

} // namespace game
