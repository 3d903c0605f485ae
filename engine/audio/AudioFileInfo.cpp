#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// The bytes of a sound file, read where the parser looks: a header walk touches a few dozen
// bytes, not the whole file.
class Bytes {
  public:
    virtual ~Bytes() = default;
    virtual std::uint64_t Size() const = 0;
    // Up to `count` bytes from `at` (fewer at the end of the file).
    virtual std::string Read(std::uint64_t at, std::size_t count) = 0;
};

class MemoryBytes final : public Bytes {
  public:
    explicit MemoryBytes(std::string_view bytes) : _bytes(bytes) {}
    std::uint64_t Size() const override { return _bytes.size(); }
    std::string Read(std::uint64_t at, std::size_t count) override {
        if (at >= _bytes.size())
            return {};
        return std::string(_bytes.substr(static_cast<std::size_t>(at), count));
    }

  private:
    std::string_view _bytes;
};

class FileBytes final : public Bytes {
  public:
    explicit FileBytes(std::ifstream& in) : _in(in) {
        _in.seekg(0, std::ios::end);
        const std::streamoff end = _in.tellg();
        _size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
    std::uint64_t Size() const override { return _size; }
    std::string Read(std::uint64_t at, std::size_t count) override {
        if (at >= _size)
            return {};
        std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, _size - at)), '\0');
        _in.clear();
        _in.seekg(static_cast<std::streamoff>(at));
        _in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(_in.gcount(), 0)));
        return bytes;
    }

  private:
    std::ifstream& _in;
    std::uint64_t _size = 0;
};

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

AudioFileInfo ParseWav(Bytes& b, const std::string& name) {
    AudioFileInfo info;
    std::uint64_t blockAlign = 0;
    bool haveData = false;
    std::uint64_t dataBytes = 0;
    const std::uint64_t fileSize = b.Size();
    // Chunks are word-aligned; a damaged size simply runs past the end and stops the walk.
    for (std::uint64_t at = 12; at + 8 <= fileSize;) {
        const std::string header = b.Read(at, 8);
        if (header.size() < 8)
            break;
        const std::string_view id = std::string_view(header).substr(0, 4);
        const std::uint64_t size = LittleEndian(header, 4, 4);
        const std::uint64_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= fileSize) {
            const std::string fmt = b.Read(body, 16);
            if (fmt.size() == 16) {
                info.channels = static_cast<int>(LittleEndian(fmt, 2, 2));
                info.sampleRate = static_cast<int>(LittleEndian(fmt, 4, 4));
                blockAlign = LittleEndian(fmt, 12, 2);
            }
        } else if (id == "data") {
            haveData = true;
            // Streamed files leave the size unset: count what the file holds.
            dataBytes = std::min<std::uint64_t>(size, fileSize - body);
        }
        at = body + std::min<std::uint64_t>(size + (size & 1), fileSize);
    }
    if (info.sampleRate <= 0 || info.channels <= 0 || blockAlign == 0)
        Fail(name, "WAV file without a usable fmt chunk");
    if (!haveData)
        Fail(name, "WAV file without a data chunk");
    info.frames = static_cast<std::int64_t>(dataBytes / blockAlign);
    return info;
}

// An Ogg page is at most a 27-byte header, 255 lacing values and 255 segments of 255 bytes.
constexpr std::size_t MaxOggPage = 27 + 255 + 255 * 255;

// The start of the page that ends exactly at the end of `b`; the capture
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

AudioFileInfo ParseOgg(Bytes& bytes, const std::string& name) {
    // First page: the Vorbis identification packet follows the segment table.
    const std::string head = bytes.Read(0, 27 + 255 + 16);
    const std::string_view b = head;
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
    // The last page's granule position is the stream's length in samples; that page starts
    // within the file's last MaxOggPage bytes.
    const std::uint64_t size = bytes.Size();
    const std::uint64_t tailStart = size > MaxOggPage ? size - MaxOggPage : 0;
    const std::string tail = bytes.Read(tailStart, static_cast<std::size_t>(size - tailStart));
    const std::size_t last = LastPage(tail);
    if (last == std::string_view::npos)
        Fail(name, "Ogg file without a complete last page");
    const auto granule = static_cast<std::int64_t>(LittleEndian(tail, last + 6, 8));
    info.frames = granule > 0 ? granule : 0;
    return info;
}

AudioFileInfo ParseAny(Bytes& bytes, const std::string& name) {
    const std::string magic = bytes.Read(0, 12);
    if (magic.size() >= 12 && magic.compare(0, 4, "RIFF") == 0 && magic.compare(8, 4, "WAVE") == 0)
        return ParseWav(bytes, name);
    if (magic.size() >= 4 && magic.compare(0, 4, "OggS") == 0)
        return ParseOgg(bytes, name);
    Fail(name, "neither a WAV nor an Ogg Vorbis file");
}

} // namespace

AudioFileInfo AudioFileInfo::Parse(std::string_view bytes, const std::string& name) {
    MemoryBytes memory(bytes);
    return ParseAny(memory, name);
}

AudioFileInfo AudioFileInfo::Read(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        Fail(name, "file not found (" + file.string() + ")");
    FileBytes bytes(in);
    return ParseAny(bytes, name);
}

} // namespace engine
