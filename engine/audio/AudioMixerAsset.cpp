/*
 * Connects a data asset to the mixer that its definition field names. Loaded reads the definition
 * at load time; Mixer reads it on first use if no mixer is held yet.
 */
#include "engine/audio/AudioMixerAsset.h"

#include "engine/app/Platform.h"
#include "engine/audio/AudioMixerLoader.h"
#include "engine/core/Errors.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Fields.h"

namespace engine {

AudioMixer& AudioMixerAsset::Mixer() {
    if (!_mixer)
        Read(Platform::Assets());
    return *_mixer;
}

void AudioMixerAsset::Loaded(AssetDatabase& assets) {
    Read(assets);
}

void AudioMixerAsset::Read(AssetDatabase& assets) {
    const std::string where =
        (AssetPath().empty() ? std::string("AudioMixerAsset") : AssetPath()) + ": definition";
    if (_definition.empty())
        throw DataError(where + ": missing");
    // FromJson finishes before emplace runs, so a definition that fails to load leaves an earlier
    // mixer in place.
    try {
        // ReadJson keeps the path inside assets/ and names the file in its errors.
        _mixer.emplace(AudioMixerLoader::FromJson(assets.ReadJson(_definition), _definition));
    } catch (const DataError& e) {
        throw DataError(where + ": " + e.what());
    }
}

void AudioMixerAsset::Fields(FieldVisitor& visitor) {
    Field(visitor, "definition", _definition);
}

} // namespace engine
