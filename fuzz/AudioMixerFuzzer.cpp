// Mixer definitions on arbitrary text: a bad definition may only end in DataError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioMixerLoader.h"
#include "engine/core/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)engine::AudioMixerLoader::Parse(text, "audio/Mixer.json");
    } catch (const engine::DataError&) {
    }
    return 0;
}
