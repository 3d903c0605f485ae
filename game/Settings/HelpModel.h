#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/data/FieldVisitor.h"
#include "game/UserStorage/HelpType.h"

namespace game {

// One booster of the catalogue: what the purchase screen and the gift show of it.
struct HelpModel {
    HelpType Type = HelpType::Magnet;
    std::string Name; // sent as an analytics value
    std::string DescriptionRU;
    std::string DescriptionEN;
    std::shared_ptr<engine::Sprite> Icon;
    std::int32_t Price = 0; // gold

    // Type is stored by name ("Magnet") or number.
    void Fields(engine::FieldVisitor& v);
};

} // namespace game
