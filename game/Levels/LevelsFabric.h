#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Ref.h"
#include "game/Levels/Level.h"

namespace game {

// The ordered catalogue of level templates ("Marrowby/LevelsStorage"). Data lists the
// templates as [{"asset": "prefabs/levels/Level1.json"}, ...]. Never changed at run time.
// Loading refuses (DataError naming the template file and object) a level that cannot be
// finished: see LevelTemplateValidator.
class LevelsFabric : public engine::Asset {
  public:
    // The catalogue itself, in stored order: entry 0 is a new player's first level.
    const std::vector<engine::Ref<Level>>& Levels() const { return _levels; }

    // The first template in catalogue order with that number; never nullptr.
    // Throws MissingArgumentError("level") when none has it, MissingObjectError naming
    // the asset and the entry when an entry is empty.
    Level* GetLevelBy(std::int32_t number) const;

    void Fields(engine::FieldVisitor& v) override;

  private:
    // The file a template came from, for data errors.
    static std::string TemplateFile(const Level& level);

    std::vector<engine::Ref<Level>> _levels;
};

} // namespace game
