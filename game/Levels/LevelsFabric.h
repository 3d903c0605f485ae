#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Asset.h"
#include "engine/scene/Ref.h"
#include "game/Levels/Level.h"

namespace engine {
class AssetDatabase;
}

namespace game {

// The ordered catalogue of level templates ("Marrowby/LevelsStorage"). Data lists the
// templates as [{"asset": "prefabs/levels/Level1.json"}, ...]. Never changed at run time.
// The templates are read the first time the catalogue is used, not when it loads: start-up
// needs none of them. That first use refuses (DataError naming the catalogue file and entry, or
// the template file and object) a level that cannot be finished: see LevelTemplateValidator.
// In a run, such a fault also asks the run to end with ExitRequest::BadData, wherever it arose.
class LevelsFabric : public engine::Asset {
  public:
    // The catalogue itself, in stored order: entry 0 is a new player's first level.
    const std::vector<engine::Ref<Level>>& Levels() const;

    // The first template in catalogue order with that number; never nullptr.
    // Throws MissingArgumentError("level") when none has it, MissingObjectError naming
    // the asset and the entry when an entry is empty.
    Level* GetLevelBy(std::int32_t number) const;
    // The same, or nullptr when no template has that number.
    Level* FindLevelBy(std::int32_t number) const;

    void Fields(engine::FieldVisitor& v) override;
    void Loaded(engine::AssetDatabase& assets) override;

  private:
    // Reads and checks the templates the data names, once; a failure is reported again next time.
    void ReadTemplates() const;
    void ReadAndValidate() const;
    // The file a template came from, for data errors.
    std::string TemplateFile(const Level& level) const;

    engine::AssetDatabase* _assets = nullptr;
    // The entries as data gives them (nullopt: none given), until the templates are read.
    mutable std::optional<nlohmann::json> _unread;
    mutable bool _pending = false;
    mutable std::vector<engine::Ref<Level>> _levels;
};

} // namespace game
