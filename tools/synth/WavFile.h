#pragma once
#include <filesystem>

#include "Wave.h"

namespace synth {

// Writes 16-bit PCM mono WAV files; samples past full scale are clipped.
class WavFile {
  public:
    // Returns false when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const Wave& wave);
};

} // namespace synth
