#pragma once
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Settings/HelpModel.h"

namespace game {

// The booster catalogue asset ("Marrowby/HelpsFactory"); list order decides look-ups.
class HelpsFactory : public engine::Asset {
  public:
    // The first entry of that type. Throws MissingArgumentError("model") when there is none.
    const HelpModel& GetHelp(HelpType type) const;

    void Fields(engine::FieldVisitor& v) override { engine::Field(v, "_helpModels", _helpModels); }

  private:
    std::vector<HelpModel> _helpModels;
};

} // namespace game
