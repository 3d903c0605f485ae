/*
 * Gives the header's accessors one checked way to the asset, so that none of them dereferences an
 * empty pointer.
 */
#include "game/Settings/DataSettingStorage.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

namespace game {

const DataSettings& DataSettingStorage::Settings() const {
    if (!_dataSettings)
        throw engine::MissingObjectError("DataSettingStorage on '" + Owner().Path() +
                                         "': _dataSettings is not set");
    return *_dataSettings;
}

} // namespace game
