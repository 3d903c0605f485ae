#include "game/Levels/LevelsFabric.h"

#include <string>

#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Fields.h"
#include "game/Levels/LevelTemplateValidator.h"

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
    // A level that cannot be finished is bad data: refuse it while the catalogue loads.
    for (const engine::Ref<Level>& entry : _levels)
        if (const Level* level = entry.Get())
            LevelTemplateValidator::Validate(*level, TemplateFile(*level));
}

std::string LevelsFabric::TemplateFile(const Level& level) {
    engine::AssetDatabase* assets = engine::Platform::Services().assets;
    std::string file = assets ? assets->TemplatePath(level.Owner()) : std::string();
    return file.empty() ? "level template '" + level.Owner().Name() + "'" : file;
}

} // namespace game
