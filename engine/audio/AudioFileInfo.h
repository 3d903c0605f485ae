#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What a sound file's headers tell without decoding it: WAV (RIFF) or Ogg Vorbis,
// recognised by content, not by extension.
struct AudioFileInfo {
    enum class Format { Wav, OggVorbis };

    Format format = Format::Wav;
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0; // samples per channel

    double Duration() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }

    // Reads only the headers from disk (and, for Ogg, the last page, which holds the length).
    // Throws DataError naming `name` when the file is missing or its headers are not understood.
    static AudioFileInfo Read(const std::filesystem::path& file, const std::string& name);
    // The same on bytes already in memory.
    static AudioFileInfo Parse(std::string_view bytes, const std::string& name);
};

} // namespace engine
