#include "game/Settings/ItemSettingsModel.h"

#include <array>

#include "engine/data/Fields.h"

namespace game {
namespace {

// The tween library's ease names in enumerator order, as data files spell them.
constexpr int EaseCount = static_cast<int>(engine::Ease::InOutBack) + 1;

const std::array<const char*, EaseCount>& EaseNames() {
    static const std::array<const char*, EaseCount> names = [] {
        std::array<const char*, EaseCount> n{};
        for (int i = 0; i < EaseCount; ++i)
            n[i] = engine::EaseName(static_cast<engine::Ease>(i)).data();
        return n;
    }();
    return names;
}

void EaseField(engine::FieldVisitor& v, const char* name, engine::Ease& ease) {
    int value = static_cast<int>(ease);
    v.EnumValue(name, value, EaseNames().data(), EaseCount);
    ease = static_cast<engine::Ease>(value);
}

} // namespace

void ItemSettingsModel::Fields(engine::FieldVisitor& v) {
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
    EaseField(v, "_returnEase", _returnEase);
    engine::Field(v, "_zPositionWhileDragging", _zPositionWhileDragging);
    engine::Field(v, "_scaleOnDrag", _scaleOnDrag);
    engine::Field(v, "_orderLayerOnInit", _orderLayerOnInit);
}

} // namespace game
