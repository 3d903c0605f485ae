/*
 * Keeps two records in memory instead of producing sound: a log of plays and a map of channel
 * state by source id. PlayOn writes both; Stop, SetGain and Release touch only the map, and Clear
 * empties the two together.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/AudioClip.h"

namespace engine {

float RecordingAudioDevice::ClampGain(float gain) {
    if (!(gain > 0.0f))
        return 0.0f;
    return gain < 1.0f ? gain : 1.0f;
}

void RecordingAudioDevice::Decode(AudioClip& clip) {
    (void)clip;
}

void RecordingAudioDevice::PlayOn(int sourceId, const AudioClip& clip, float gain, bool loop) {
    const float g = ClampGain(gain);
    _plays.push_back({sourceId, clip.AssetPath(), g, loop});
    // Overwrites the channel's earlier state, so a replaced clip remains only in _plays.
    _channels[sourceId] = Channel{clip.AssetPath(), g, loop, true};
}

void RecordingAudioDevice::Stop(int sourceId) {
    const auto it = _channels.find(sourceId);
    // An unknown id is ignored; operator[] would create a channel for it.
    if (it != _channels.end())
        it->second.playing = false;
}

void RecordingAudioDevice::SetGain(int sourceId, float gain) {
    const auto it = _channels.find(sourceId);
    if (it != _channels.end())
        it->second.gain = ClampGain(gain);
}

void RecordingAudioDevice::Release(int sourceId) {
    _channels.erase(sourceId);
}

const RecordingAudioDevice::Channel* RecordingAudioDevice::ChannelOf(int sourceId) const {
    const auto it = _channels.find(sourceId);
    return it == _channels.end() ? nullptr : &it->second;
}

void RecordingAudioDevice::Clear() {
    _plays.clear();
    _channels.clear();
}

} // namespace engine
