/*
 * Exposes two shared assets and one component reference as fields, then registers them beside a
 * newly made UserStorage.
 */
#include "game/DI/GlobalDI.h"

#include "engine/data/Fields.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Settings/DataSettings.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void GlobalDI::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelsFabric", _levelsFabric);
    engine::Field(v, "_dataSettings", _dataSettings);
    engine::Field(v, "_dataSettingStorage", _dataSettingStorage);
}

void GlobalDI::InstallBindings(engine::ContainerBuilder& builder) {
    // Ownership moves to the builder here; the entries below are passed as raw pointers.
    builder.RegisterOwned(std::make_unique<UserStorage>());
    builder.RegisterInstance(_levelsFabric.get());
    builder.RegisterInstance(_dataSettings.get());
    builder.RegisterInstance(_dataSettingStorage.Get());
}

} // namespace game
