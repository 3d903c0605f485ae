/*
 * Lists the item-motion values for the field visitor, each under a key spelled like its member; a
 * key has to change together with the data stored under it.
 */
#include "game/Settings/ItemSettingsModel.h"

#include "engine/data/Fields.h"

namespace game {

void ItemSettingsModel::Fields(engine::FieldVisitor& v) {
    // Each minimum and maximum is visited on its own, so keeping a pair in order is up to the
    // data.
    engine::Field(v, "_minJumpHeight", _minJumpHeight);
    engine::Field(v, "_maxJumpHeight", _maxJumpHeight);
    engine::Field(v, "_minHorizontalOffset", _minHorizontalOffset);
    engine::Field(v, "_maxHorizontalOffset", _maxHorizontalOffset);
    engine::Field(v, "_minJumpPower", _minJumpPower);
    engine::Field(v, "_maxJumpPower", _maxJumpPower);
    engine::Field(v, "_jumpDuration", _jumpDuration);
    engine::Field(v, "_hoverDelay", _hoverDelay);
    engine::Field(v, "_floatHeight", _floatHeight);
    engine::Field(v, "_floatDuration", _floatDuration);
    engine::Field(v, "_idelRotationZ", _idelRotationZ);
    engine::Field(v, "_returnDuration", _returnDuration);
    engine::Field(v, "_returnEase", _returnEase);
    engine::Field(v, "_zPositionWhileDragging", _zPositionWhileDragging);
    engine::Field(v, "_scaleOnDrag", _scaleOnDrag);
    engine::Field(v, "_orderLayerOnInit", _orderLayerOnInit);
}

} // namespace game
