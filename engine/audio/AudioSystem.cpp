/*
 * Hands the audio module's component type, mixer asset type and clip loaders to the engine's
 * registries, the first two under fixed string names.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    AssetRegistry::Register<AudioMixerAsset>("AudioMixerAsset");
    AudioClip::RegisterLoaders();
}

} // namespace engine
