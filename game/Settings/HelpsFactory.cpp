/*
 * Scans the catalogue from the front, so a later duplicate of a type is never returned.
 */
#include "game/Settings/HelpsFactory.h"

#include "engine/core/Errors.h"

namespace game {

// The reference points into _helpModels and ends with that element.
const HelpModel& HelpsFactory::GetHelp(HelpType type) const {
    for (const HelpModel& model : _helpModels)
        if (model.Type == type)
            return model;
    throw engine::MissingArgumentError("model");
}

} // namespace game
