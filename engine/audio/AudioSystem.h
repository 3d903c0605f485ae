#pragma once

namespace engine {

// Registers the audio module with the engine: the AudioSource component, the
// AudioMixerAsset data asset and the .wav / .ogg clip loaders. Safe to call twice.
void RegisterAudioComponents();

} // namespace engine
