#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {

// A silent device for headless runs and tests: remembers every play and the
// current state of each channel. It has no clock, so a one-shot clip counts as
// playing until it is stopped or replaced.
class RecordingAudioDevice final : public IAudioDevice {
  public:
    struct Play {
        int sourceId = 0;
        std::string clip; // the clip's AssetPath()
        float gain = 0.0f;
        bool loop = false;
    };
    struct Channel {
        std::string clip; // the last clip played, kept after Stop
        float gain = 0.0f;
        bool loop = false;
        bool playing = false;
    };

    void Decode(AudioClip& clip) override;
    void PlayOn(int sourceId, const AudioClip& clip, float gain, bool loop) override;
    void Stop(int sourceId) override;
    void SetGain(int sourceId, float gain) override;
    void Release(int sourceId) override;

    // Every PlayOn so far, oldest first.
    const std::vector<Play>& Plays() const { return _plays; }
    // The channel's state; nullptr for a source never played or released.
    const Channel* ChannelOf(int sourceId) const;
    void Clear();

    // The clamp every device applies to gains: [0, 1], NaN to 0.
    static float ClampGain(float gain);

  private:
    std::vector<Play> _plays;
    std::map<int, Channel> _channels;
};

} // namespace engine
