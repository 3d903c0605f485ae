// The stored-profile reader on arbitrary text. Bad text may only end in UserDataFormatError,
// and whatever it accepts must come back unchanged through its own writer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/UserStorage/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::UserData user;
    try {
        user = game::UserData::FromJson(text);
    } catch (const game::UserDataFormatError&) {
        return 0;
    }
    if (!(game::UserData::FromJson(user.ToJson()) == user))
        __builtin_trap();
    return 0;
}
