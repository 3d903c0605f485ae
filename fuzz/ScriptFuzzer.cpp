// The input-script parser on arbitrary text: a bad script may only end in ScriptError,
// and every parsed command must answer Rest() for any word count.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Script script = engine::Script::Parse(text, "fuzz.txt");
        for (const engine::ScriptCommand& command : script.Commands())
            for (std::size_t words = 0; words <= command.args.size() + 1; ++words)
                (void)command.Rest(words);
    } catch (const engine::ScriptError&) {
    }
    return 0;
}
