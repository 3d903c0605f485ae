#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/Sounds/SoundsFabric.h"
#include "game/Sounds/SoundsType.h"

namespace game {

// A scene's sound service: plays kinds on four channels (sounds, effects, UI, FX)
// and mutes parts of the mix through the mixer's exposed volume parameters.
// Keeps nothing between calls and saves nothing. A missing catalogue, mixer or
// channel is a MissingObjectError of the call that needs it.
class SoundsStorage : public engine::Component {
  public:
    static constexpr float MinVolumeLevel = 80.0f; // muted is its negative: -80 dB
    static constexpr float MaxVolumeLevel = 0.0f;  // unmuted: 0 dB

    // Each cuts whatever its channel played. An entry without a clip logs
    // "Clip is not found" and plays nothing; a kind without an entry throws
    // MissingObjectError("List not found") to the caller.
    void PlaySound(SoundsType type);
    void PlayEffect(SoundsType type);
    void PlayUI(SoundsType type);
    void PlayFX(SoundsType type);

    // -80 dB when muted, 0 dB when not; a name the mixer lacks changes nothing.
    void MuteSounds(bool mute);
    void MuteEffects(bool mute);
    void SetGlobalMute(bool mute);
    // The device never vibrates: this only logs "Set Vibration".
    void MuteVibration(bool mute);

    void Fields(engine::FieldVisitor& v) override;

    // Names of the mixer's exposed volume parameters (scene data, "Parametrs").
    std::string SoundVolume = "SoundsVolume";
    std::string EffectsVolume = "EffectsVolume";
    std::string MasterVolume = "MasterVolume";

  private:
    void PlayOn(const engine::Ref<engine::AudioSource>& channel, SoundsType type);
    void Mute(const std::string& parameter, bool mute);

    std::shared_ptr<SoundsFabric> _soundsFabric;
    std::shared_ptr<engine::AudioMixerAsset> _audioMixer;
    engine::Ref<engine::AudioSource> _audioSourceSounds;
    engine::Ref<engine::AudioSource> _audioSourceEffects;
    engine::Ref<engine::AudioSource> _audioSourceUI;
    engine::Ref<engine::AudioSource> _audioSourceFX;
};

} // namespace game
