/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples, and writes it in one
 * go. Put appends every number low byte first, as the format requires, whatever the host's byte
 * order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace synth {
namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

} // namespace

bool WavFile::Write(const std::filesystem::path& file, const Wave& wave) {
    const auto dataBytes = static_cast<std::uint32_t>(wave.Size() * 2);
    std::string bytes = "RIFF";
    // This size leaves out the first 8 bytes of the file, hence 36 of the 44 header bytes.
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // PCM
    Put(bytes, 1, 2); // mono
    Put(bytes, Wave::Rate, 4);
    Put(bytes, Wave::Rate * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    bytes.reserve(bytes.size() + dataBytes);
    for (float s : wave.Samples()) {
        // Clamping comes before scaling so that loud samples cannot overflow 16 bits.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFFu, 2);
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace synth
