#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class DataSettings;
class DataSettingStorage;
class LevelsFabric;

// Fills the project-wide scope, once before the first scene, and makes the game's one
// profile service, which that scope owns for the life of the process.
class GlobalDI : public engine::Component, public engine::IInstaller {
  public:
    // UserStorage, LevelsFabric, DataSettings, DataSettingStorage, each under its own class.
    void InstallBindings(engine::ContainerBuilder& builder) override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    std::shared_ptr<LevelsFabric> _levelsFabric;
    std::shared_ptr<DataSettings> _dataSettings;
    engine::Ref<DataSettingStorage> _dataSettingStorage;
};

} // namespace game
