#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/Asset.h"

namespace engine {

// A sound asset: a WAV or Ogg Vorbis file under assets/. Loading reads only its
// headers; an audio device decodes it on demand and may keep the result on the
// clip as an opaque handle that only that device understands.
class AudioClip final : public Asset {
  public:
    // assetPath is relative to assets/ ("sounds/Win.wav"). Throws DataError naming
    // the file when it is missing or is not a WAV / Ogg Vorbis file.
    static std::shared_ptr<AudioClip> FromFile(const std::string& fullPath, const std::string& assetPath);
    // Registers the loaders for .wav and .ogg.
    static void RegisterLoaders();

    AudioClip(std::string assetPath, std::filesystem::path fullPath, double duration, int sampleRate,
              int channels);

    // The file name without folder and extension: "Win".
    std::string Name() const { return std::filesystem::path(AssetPath()).stem().string(); }
    const std::filesystem::path& FullPath() const { return _fullPath; }
    double Duration() const { return _duration; } // seconds
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }

    // The decoded data a device attached, or empty when that device attached none.
    // A device names itself by a token it holds for its lifetime, so a handle is
    // never taken for a later device's, even one at the same address.
    const std::shared_ptr<void>& Handle(const std::shared_ptr<const void>& device) const;
    void SetHandle(const std::shared_ptr<const void>& device, std::shared_ptr<void> handle);

  private:
    std::filesystem::path _fullPath;
    double _duration = 0.0;
    int _sampleRate = 0;
    int _channels = 0;
    std::weak_ptr<const void> _handleDevice;
    std::shared_ptr<void> _handle;
};

} // namespace engine
