#include "engine/audio/AudioMixerAsset.h"

#include "engine/app/Platform.h"
#include "engine/audio/AudioMixerLoader.h"
#include "engine/core/Errors.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Fields.h"

namespace engine {

AudioMixer& AudioMixerAsset::Mixer() {
    if (_mixer)
        return *_mixer;
    const std::string where = (AssetPath().empty() ? std::string("AudioMixerAsset") : AssetPath()) + ": definition";
    if (_definition.empty())
        throw DataError(where + ": missing");
    try {
        // ReadJson keeps the path inside assets/ and names the file in its errors.
        const nlohmann::json doc = Platform::Assets().ReadJson(_definition);
        _mixer.emplace(AudioMixerLoader::Parse(doc.dump(), _definition));
    } catch (const DataError& e) {
        throw DataError(where + ": " + e.what());
    }
    return *_mixer;
}

void AudioMixerAsset::Fields(FieldVisitor& visitor) {
    Field(visitor, "definition", _definition);
}

}  // namespace engine
