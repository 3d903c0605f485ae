#pragma once
#include <cstdint>
#include <string>

namespace testing_support {

// A mono 16-bit WAV of `frames` silent samples at 8 kHz: enough for the clip loader.
inline std::string SilentWav(std::uint32_t frames = 800) {
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return s;
    };
    const std::uint32_t data = frames * 2;
    return "RIFF" + le(36 + data, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
           le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

} // namespace testing_support
