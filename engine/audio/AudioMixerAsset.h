#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/data/Asset.h"

namespace engine {

// The mixer as scene data refers to it: a data asset naming a mixer definition
// (AudioMixerLoader's format), e.g. assets/audio/AudioMixer.json:
//   {"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}}
// Every source and service that names this asset shares one mixer.
class AudioMixerAsset final : public Asset {
  public:
    AudioMixerAsset() = default;
    // A mixer made in code (tests, tools); it has no definition file.
    explicit AudioMixerAsset(AudioMixer mixer) : _mixer(std::move(mixer)) {}

    // The mixer. One loaded from assets/ has read its definition already; one whose fields
    // were filled otherwise reads it through Platform::Assets() on first use.
    // Throws DataError naming this asset, the field and the definition's fault.
    AudioMixer& Mixer();
    const std::string& Definition() const { return _definition; }

    void Fields(FieldVisitor& visitor) override;
    // Reads the definition, so that a broken one fails the load instead of silencing sound.
    void Loaded(AssetDatabase& assets) override;

  private:
    void Read(AssetDatabase& assets);

    std::string _definition;
    std::optional<AudioMixer> _mixer;
};

} // namespace engine
