/*
 * Drives one device channel, keyed by SourceId, from a component's fields and lifecycle.
 * SetVolume, SetOutput and SetMixer end in ApplyGain, which pushes EffectiveGain to the device,
 * and the mixer's Changed event reaches the same method through Listen. Play marks the channel as
 * used; Stop, ApplyGain and OnDestroy touch the device only while that mark is set. OnEnable
 * subscribes to the mixer and OnDisable unsubscribes.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Platform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace engine {
namespace {

float ClampVolume(float v) {
    if (!(v > 0.0f))
        return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

} // namespace

AudioSource::~AudioSource() {
    // A world torn down without Shutdown skips OnDisable; the shared mixer must not keep us.
    Listen(false);
}

void AudioSource::Fields(FieldVisitor& v) {
    Field(v, "clip", _clip);
    Field(v, "mixer", _mixer);
    Field(v, "output", _output);
    Field(v, "volume", _volume);
    Field(v, "loop", _loop);
    Field(v, "playOnAwake", _playOnAwake);
    // Visiting assigns the field directly, so a volume of 3 from scene data is brought down to 1
    // here.
    _volume = ClampVolume(_volume);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    // Decoding now keeps the first Play of this clip from stalling a frame.
    if (_clip && Platform::Services().audio)
        Platform::Audio().Decode(*_clip);
}

void AudioSource::SetMixer(std::shared_ptr<AudioMixerAsset> mixer) {
    const bool wasListening = _listening;
    // Must run while _mixer is still the old mixer: after the swap Listen would look for the
    // handler on the new one.
    Listen(false);
    _mixer = std::move(mixer);
    if (wasListening)
        Listen(true);
    ApplyGain();
}

void AudioSource::SetOutput(std::string group) {
    // Checked here so that a later mixer change never meets a group the mixer lacks.
    if (_mixer && !group.empty() && !_mixer->Mixer().HasGroup(group))
        throw MissingObjectError("Mixer group not found: '" + group + "'");
    _output = std::move(group);
    ApplyGain();
}

void AudioSource::SetVolume(float volume) {
    _volume = ClampVolume(volume);
    ApplyGain();
}

float AudioSource::EffectiveGain() const {
    if (!_mixer)
        return _volume;
    // Volume 0.5 with a group gain of 0.5 gives 0.25.
    return _volume * _mixer->Mixer().EffectiveGain(_output);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Error("AudioSource on '" + Owner().Path() + "': cannot play while disabled");
        return;
    }
    if (!_clip) {
        Stop();
        return;
    }
    Platform::Audio().PlayOn(SourceId(), *_clip, EffectiveGain(), _loop);
    _usedChannel = true;
}

void AudioSource::Stop() {
    if (_usedChannel && Platform::Services().audio)
        Platform::Audio().Stop(SourceId());
}

void AudioSource::ApplyGain() {
    if (_usedChannel && Platform::Services().audio)
        Platform::Audio().SetGain(SourceId(), EffectiveGain());
}

void AudioSource::Listen(bool on) {
    if (on == _listening || !_mixer)
        return;
    // A delegate rebuilt here equals the one subscribed earlier, because equality compares the
    // object and the bound method.
    const auto handler = Delegate<void()>::Of<&AudioSource::ApplyGain>(this);
    if (on)
        _mixer->Mixer().Changed.Subscribe(handler);
    else
        _mixer->Mixer().Changed.Unsubscribe(handler);
    _listening = on;
}

void AudioSource::Awake() {
    if (_clip && Platform::Services().audio)
        Platform::Audio().Decode(*_clip);
    // Fields fills _output without the group check that SetOutput makes, so a loaded name is
    // checked here.
    if (_mixer && !_output.empty() && !_mixer->Mixer().HasGroup(_output))
        Log::Error("AudioSource on '" + Owner().Path() + "', field 'output': no group '" + _output + "' in " +
                   _mixer->AssetPath());
}

void AudioSource::OnEnable() {
    Listen(true);
    if (_playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    Listen(false);
}

void AudioSource::OnDestroy() {
    if (_usedChannel && Platform::Services().audio)
        Platform::Audio().Release(SourceId());
    // Later Stop and ApplyGain calls then leave the released channel id alone.
    _usedChannel = false;
}

} // namespace engine
