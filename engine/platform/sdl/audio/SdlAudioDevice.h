#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace engine {

class SdlMixer;

// The SDL_mixer output. It opens the system's audio device when made; when none
// can be opened (no sound card, no SDL_mixer, a CI box) it logs one line and acts like the
// recording device from then on, so the game runs the same with or without
// sound. Every call is recorded either way. One per process: SDL_mixer is global.
class SdlAudioDevice final : public IAudioDevice {
  public:
    struct Options {
        // The SDL audio driver to ask for ("pulseaudio", "dummy"...); empty keeps
        // SDL's own choice, which SDL_AUDIODRIVER steers.
        std::string driver;
        int frequency = 44100;
        int outputChannels = 2;
        int chunkSize = 1024; // samples per mixing buffer: smaller means lower latency
    };

    SdlAudioDevice();
    explicit SdlAudioDevice(const Options& options);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return _open; }
    // Whether the source's channel is sounding now; always false when not open.
    bool IsPlaying(int sourceId) const;
    const RecordingAudioDevice& Record() const { return _record; }
    // What this device names itself by in AudioClip::Handle.
    const std::shared_ptr<const void>& Identity() const { return _identity; }

    void Decode(AudioClip& clip) override;
    void PlayOn(int sourceId, const AudioClip& clip, float gain, bool loop) override;
    void Stop(int sourceId) override;
    void SetGain(int sourceId, float gain) override;
    void Release(int sourceId) override;

  private:
    void Open(const Options& options);
    std::shared_ptr<void> Decoded(const AudioClip& clip);
    int ChannelFor(int sourceId);

    // Names this device on the handles it attaches to clips.
    const std::shared_ptr<const void> _identity = std::make_shared<char>('\0');
    RecordingAudioDevice _record;
    std::shared_ptr<const SdlMixer> _mixer; // null when SDL_mixer could not be loaded
    bool _audioSubsystem = false;
    bool _mixerInit = false;
    bool _open = false;
    // Decoded chunks by full path; an empty entry remembers a clip that failed.
    std::unordered_map<std::string, std::shared_ptr<void>> _decoded;
    std::unordered_map<int, int> _channelOf; // source id -> mixer channel
    std::vector<int> _freeChannels;
    int _channelCount = 0;
};

} // namespace engine
