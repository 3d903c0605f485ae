#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioMixerAsset;

// Plays one clip at a time on its own channel of Platform::Audio(). Its gain is
// volume times the effective gain of its output group in the mixer, re-applied
// whenever the mixer changes. Scene data: "clip", "mixer", "output" (group name;
// empty or no mixer bypasses the mixer), "volume" (0..1), "loop", "playOnAwake".
// A disabled source is silent: disabling stops it, as does destroying it. An
// output group the mixer lacks logs an error naming the field when created.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Takes effect at the next Play; what plays now goes on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioMixerAsset>& Mixer() const { return _mixer; }
    void SetMixer(std::shared_ptr<AudioMixerAsset> mixer);
    const std::string& Output() const { return _output; }
    // Throws MissingObjectError for a group the mixer does not have.
    void SetOutput(std::string group);
    float Volume() const { return _volume; }
    void SetVolume(float volume); // clamped to 0..1
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; } // takes effect at the next Play
    bool PlayOnAwake() const { return _playOnAwake; }

    // Starts the clip from its beginning, cutting whatever this source played.
    // Without a clip it only stops. A source that is not active and enabled
    // plays nothing and logs an error.
    void Play();
    void Stop();

    // volume x the output group's gain through its parents; throws like the mixer
    // for an output group it does not have.
    float EffectiveGain() const;
    // The channel id this source plays on in the audio device.
    int SourceId() const { return static_cast<int>(SlotIndex()); }

    void Fields(FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ApplyGain();
    void Listen(bool on);

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerAsset> _mixer;
    std::string _output;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
    bool _usedChannel = false; // the device knows this source: it must be stopped and released
    bool _listening = false;
};

} // namespace engine
