// The data-file JSON reader on arbitrary text, from memory: bad text may only end in
// DataError, and what it accepts must survive the copies and dumps every reader makes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/data/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const nlohmann::json doc = engine::JsonFile::Parse(text, "fuzz.json");
        const nlohmann::json copy = doc;
        (void)copy.dump();
    } catch (const engine::DataError&) {
    }
    return 0;
}
