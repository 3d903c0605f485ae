/*
 * Ties each member to the string key it is stored under; renaming a key alone cuts it off from
 * existing data.
 */
#include "game/Settings/HelpModel.h"

#include "engine/data/Fields.h"

namespace game {
void HelpModel::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "Type", Type);
    engine::Field(v, "Name", Name);
    engine::Field(v, "DescriptionRU", DescriptionRU);
    engine::Field(v, "DescriptionEN", DescriptionEN);
    engine::Field(v, "Icon", Icon);
    engine::Field(v, "Price", Price);
}

} // namespace game
