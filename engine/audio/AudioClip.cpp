/*
 * Builds sound clips from file headers and keeps one device's decoded data on each. FromFile has
 * AudioFileInfo parse the headers, so no audio is decoded at load. A device must give SetHandle
 * the same token it later gives Handle.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFileInfo.h"
#include "engine/data/AssetRegistry.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& fullPath, const std::string& assetPath) {
    const AudioFileInfo info = AudioFileInfo::Read(fullPath, assetPath);
    return std::make_shared<AudioClip>(assetPath, fullPath, info.Duration(), info.sampleRate, info.channels);
}

void AudioClip::RegisterLoaders() {
    auto load = [](const std::string& full, const std::string& path) {
        return std::shared_ptr<Asset>(FromFile(full, path));
    };
    AssetRegistry::RegisterExtension(".wav", load);
    AssetRegistry::RegisterExtension(".ogg", load);
}

AudioClip::AudioClip(std::string assetPath, std::filesystem::path fullPath, double duration, int sampleRate,
                     int channels)
    : _fullPath(std::move(fullPath)), _duration(duration), _sampleRate(sampleRate), _channels(channels) {
    SetAssetPath(std::move(assetPath));
}

const std::shared_ptr<void>& AudioClip::Handle(const std::shared_ptr<const void>& device) const {
    static const std::shared_ptr<void> none;
    // A dead device's weak pointer locks to null, which the test on device keeps from matching a
    // null argument. The static empty pointer gives the returned reference something lasting to
    // refer to.
    return device && _handleDevice.lock() == device ? _handle : none;
}

void AudioClip::SetHandle(const std::shared_ptr<const void>& device, std::shared_ptr<void> handle) {
    _handleDevice = device;
    _handle = std::move(handle);
}

} // namespace engine
