/*
 * Binds a slot's area and multiplier to the data; without "_value" the multiplier stays 0.
 */
#include "game/UI/Game/RouletteSlot.h"

#include "engine/data/Fields.h"

namespace game {

void RouletteSlot::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_rectTransform", _rectTransform);
    engine::Field(v, "_value", _value);
}

} // namespace game
