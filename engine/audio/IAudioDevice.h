#pragma once

namespace engine {

class AudioClip;

// The sound output an audio source plays through. Each source has its own
// channel, named by an id the caller chooses; a channel plays one clip at a time.
// Gains are linear, 0..1 (the source's volume times its mixer group's effective
// gain); values outside are clamped, NaN is silence. Main thread only.
class IAudioDevice {
  public:
    virtual ~IAudioDevice() = default;

    // Decodes a clip ahead of its first play and keeps the result on it. A clip
    // that cannot be decoded logs an error once and then plays as silence.
    virtual void Decode(AudioClip& clip) = 0;
    // Starts clip from its beginning on the source's channel, cutting whatever
    // that channel was playing. loop repeats it until Stop.
    virtual void PlayOn(int sourceId, const AudioClip& clip, float gain, bool loop) = 0;
    virtual void Stop(int sourceId) = 0;
    // Changes the gain of what the channel plays now and of nothing later: every
    // PlayOn brings its own gain. An unknown source is ignored.
    virtual void SetGain(int sourceId, float gain) = 0;
    // The source is gone: stops its channel and frees it for another source.
    virtual void Release(int sourceId) = 0;
};

} // namespace engine
