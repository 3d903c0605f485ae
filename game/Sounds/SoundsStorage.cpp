/*
 * Turns a sound kind into a clip on one of four audio channels and mutes parts of the mix. The
 * four play methods differ only in the source they hand to PlayOn(), which asks the catalogue for
 * a clip, sets it and starts it. Muting sounds, effects or the whole mix meets in Mute(), which
 * writes one mixer parameter and does not touch the sources.
 */
#include "game/Sounds/SoundsStorage.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace game {

void SoundsStorage::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_soundsFabric", _soundsFabric);
    engine::Field(v, "_audioMixer", _audioMixer);
    engine::Field(v, "_audioSourceSounds", _audioSourceSounds);
    engine::Field(v, "_audioSourceEffects", _audioSourceEffects);
    engine::Field(v, "_audioSourceUI", _audioSourceUI);
    engine::Field(v, "_audioSourceFX", _audioSourceFX);
    engine::Field(v, "SoundVolume", SoundVolume);
    engine::Field(v, "EffectsVolume", EffectsVolume);
    engine::Field(v, "MasterVolume", MasterVolume);
}

void SoundsStorage::PlaySound(SoundsType type) {
    PlayOn(_audioSourceSounds, type);
}
void SoundsStorage::PlayEffect(SoundsType type) {
    PlayOn(_audioSourceEffects, type);
}
void SoundsStorage::PlayUI(SoundsType type) {
    PlayOn(_audioSourceUI, type);
}
void SoundsStorage::PlayFX(SoundsType type) {
    PlayOn(_audioSourceFX, type);
}

// The clip is looked up before the channel is checked, so an entry without a clip only logs, even
// when the channel is missing too.
void SoundsStorage::PlayOn(const engine::Ref<engine::AudioSource>& channel, SoundsType type) {
    if (!_soundsFabric)
        throw engine::MissingObjectError("SoundsStorage: _soundsFabric is not set");
    std::shared_ptr<engine::AudioClip> clip = _soundsFabric->GetClip(type);
    if (!clip) {
        engine::Log::Error("Clip is not found");
        return;
    }
    if (!channel)
        throw engine::MissingObjectError("SoundsStorage: audio source is not set");
    channel->SetClip(std::move(clip));
    channel->Play();
}

void SoundsStorage::MuteSounds(bool mute) {
    Mute(SoundVolume, mute);
}
void SoundsStorage::MuteEffects(bool mute) {
    Mute(EffectsVolume, mute);
}
// With the default names this is a parameter of its own, so lifting the global mute leaves
// separately muted sounds or effects at -80 dB.
void SoundsStorage::SetGlobalMute(bool mute) {
    Mute(MasterVolume, mute);
}

void SoundsStorage::MuteVibration(bool mute) {
    (void)mute;
    engine::Log::Info("Set Vibration");
}

// With the default names, MuteEffects(true) sets "EffectsVolume" to -80 and MuteEffects(false)
// sets it to 0; any other level it had is overwritten, not remembered.
void SoundsStorage::Mute(const std::string& parameter, bool mute) {
    if (!_audioMixer)
        throw engine::MissingObjectError("SoundsStorage: _audioMixer is not set");
    // Whether the mixer knows the name is not looked at: an unknown one changes nothing.
    _audioMixer->Mixer().SetFloat(parameter, mute ? -MinVolumeLevel : MaxVolumeLevel);
}

} // namespace game
