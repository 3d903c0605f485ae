/*
 * Lets scene data set the number the button carries.
 */
#include "game/UI/Game/Buttons/AddTimeButton.h"

#include "engine/data/Fields.h"

namespace game {

void AddTimeButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_value", _value);
}

} // namespace game
