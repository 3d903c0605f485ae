#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "game/Settings/DataSettings.h"

namespace game {

// Serves the tuning data project-wide; its asset is set in the data. Reading it while
// no asset is set throws MissingObjectError naming the object.
class DataSettingStorage : public engine::Component {
  public:
    const ItemSettingsModel& Item() const { return Settings().Item(); }
    const GameSettingsModel& Game() const { return Settings().Game(); }
    // Read by nobody.
    float InterstitialDelay() const { return Settings().InterstialDelay(); }

    void Fields(engine::FieldVisitor& v) override { engine::Field(v, "_dataSettings", _dataSettings); }

  private:
    const DataSettings& Settings() const;

    std::shared_ptr<DataSettings> _dataSettings;
};

} // namespace game
