#include "game/Settings/HelpModel.h"

#include <array>

#include "engine/data/Fields.h"

namespace game {
namespace {

constexpr std::array<const char*, 4> HelpTypeNames = {"Magnet", "Freeze", "Compass", "Backlight"};

void HelpTypeField(engine::FieldVisitor& v, const char* name, HelpType& type) {
    int value = static_cast<int>(type);
    v.EnumValue(name, value, HelpTypeNames.data(), static_cast<int>(HelpTypeNames.size()));
    type = static_cast<HelpType>(value);
}

} // namespace

void HelpModel::Fields(engine::FieldVisitor& v) {
    HelpTypeField(v, "Type", Type);
    engine::Field(v, "Name", Name);
    engine::Field(v, "DescriptionRU", DescriptionRU);
    engine::Field(v, "DescriptionEN", DescriptionEN);
    engine::Field(v, "Icon", Icon);
    engine::Field(v, "Price", Price);
}

} // namespace game
