// The sound-file header reader (WAV, Ogg Vorbis) on arbitrary bytes: a file it does not
// understand may only end in DataError, and what it accepts must make sense.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const engine::AudioFileInfo info = engine::AudioFileInfo::Parse(bytes, "fuzz");
        if (info.sampleRate <= 0 || info.channels <= 0 || info.frames < 0)
            __builtin_trap();
    } catch (const engine::DataError&) {
    }
    return 0;
}
