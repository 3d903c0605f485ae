#pragma once
#include "game/UserStorage/HelpType.h"

namespace game {

// One booster entry of the profile. Ownership is a flag: at most one of each booster.
struct Help {
    HelpType Type = HelpType::Magnet;
    bool Has = false;

    bool operator==(const Help&) const = default;
};

} // namespace game
