#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Errors.h"

namespace engine {
namespace {

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

[[noreturn]] void Fail(const std::string& name, const std::string& what) {
    throw DataError("Audio clip '" + name + "': " + what);
}

AudioFileInfo ParseWav(std::string_view b, const std::string& name) {
    AudioFileInfo info;
    std::uint64_t blockAlign = 0;
    bool haveData = false;
    std::uint64_t dataBytes = 0;
    // Chunks are word-aligned; a damaged size simply runs past the end and stops the walk.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::uint64_t size = LittleEndian(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            info.channels = static_cast<int>(LittleEndian(b, body + 2, 2));
            info.sampleRate = static_cast<int>(LittleEndian(b, body + 4, 4));
            blockAlign = LittleEndian(b, body + 12, 2);
        } else if (id == "data") {
            haveData = true;
            // Streamed files leave the size unset: count what the file holds.
            dataBytes = std::min<std::uint64_t>(size, b.size() - body);
        }
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), b.size()));
    }
    if (info.sampleRate <= 0 || info.channels <= 0 || blockAlign == 0)
        Fail(name, "WAV file without a usable fmt chunk");
    if (!haveData)
        Fail(name, "WAV file without a data chunk");
    info.frames = static_cast<std::int64_t>(dataBytes / blockAlign);
    return info;
}

// The start of the page that ends exactly at the end of the file; the capture
// pattern alone could also turn up inside packet data.
std::size_t LastPage(std::string_view b) {
    for (std::size_t at = b.rfind("OggS"); at != std::string_view::npos;
         at = at ? b.rfind("OggS", at - 1) : at - 1) {
        if (at + 27 > b.size())
            continue;
        const std::size_t segments = static_cast<unsigned char>(b[at + 26]);
        if (at + 27 + segments > b.size())
            continue;
        std::size_t end = at + 27 + segments;
        for (std::size_t i = 0; i < segments; ++i)
            end += static_cast<unsigned char>(b[at + 27 + i]);
        if (end == b.size())
            return at;
    }
    return std::string_view::npos;
}

AudioFileInfo ParseOgg(std::string_view b, const std::string& name) {
    // First page: the Vorbis identification packet follows the segment table.
    if (b.size() < 27)
        Fail(name, "Ogg file too short");
    const std::size_t segments = static_cast<unsigned char>(b[26]);
    const std::size_t packet = 27 + segments;
    if (b.size() < packet + 16 || b[packet] != 1 || b.substr(packet + 1, 6) != "vorbis") {
        Fail(name, "Ogg file without a Vorbis stream");
    }
    AudioFileInfo info;
    info.format = AudioFileInfo::Format::OggVorbis;
    info.channels = static_cast<unsigned char>(b[packet + 11]);
    info.sampleRate = static_cast<int>(LittleEndian(b, packet + 12, 4));
    if (info.channels <= 0 || info.sampleRate <= 0)
        Fail(name, "Ogg Vorbis header without channels or rate");
    // The last page's granule position is the stream's length in samples.
    const std::size_t last = LastPage(b);
    if (last == std::string_view::npos)
        Fail(name, "Ogg file without a complete last page");
    const auto granule = static_cast<std::int64_t>(LittleEndian(b, last + 6, 8));
    info.frames = granule > 0 ? granule : 0;
    return info;
}

}  // namespace

AudioFileInfo AudioFileInfo::Parse(std::string_view bytes, const std::string& name) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
        return ParseWav(bytes, name);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS")
        return ParseOgg(bytes, name);
    Fail(name, "neither a WAV nor an Ogg Vorbis file");
}

AudioFileInfo AudioFileInfo::Read(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        Fail(name, "file not found (" + file.string() + ")");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes, name);
}

}  // namespace engine
