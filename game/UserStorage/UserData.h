#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/UserStorage/Help.h"
#include "game/UserStorage/UserDataFormatError.h"

namespace game {

// The player's whole profile. A new record sets nothing (zeros, false, no Helps array);
// the default profile of a new player is the profile service's business.
struct UserData {
    std::int32_t Gold = 0;
    std::int32_t Stars = 0;
    bool IsAdsRemove = false;
    std::int32_t Health = 0;
    std::int32_t OpenedLevels = 0;
    std::optional<std::vector<Help>> Helps;

    bool operator==(const UserData&) const = default;

    // Compact JSON, members in field order, Help.Type as its number, no array -> null.
    std::string ToJson() const;

    // Members match fields exactly first, otherwise ignoring letter case; missing members
    // keep the new-record values; unknown ones are ignored. Values are read as the usual
    // serializers convert them: integers also from a float with no fraction (5.0) or a text
    // ("120"), flags also from a number or "true"/"false", a booster kind also by its name
    // ("Freeze"). Anything else, or out of range, throws UserDataFormatError, never another type.
    static UserData FromJson(std::string_view json);

    // The entry for a booster kind; nullptr when the profile has no Helps or no such entry.
    const Help* FindHelp(HelpType type) const;
    Help* FindHelp(HelpType type) { return const_cast<Help*>(std::as_const(*this).FindHelp(type)); }
};

} // namespace game
