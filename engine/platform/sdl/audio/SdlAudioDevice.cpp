#include "engine/platform/sdl/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int FirstChannelCount = 8;

int MixVolume(float gain) {
    return static_cast<int>(std::lround(RecordingAudioDevice::ClampGain(gain) * MIX_MAX_VOLUME));
}

void FreeChunk(void* chunk) {
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() : SdlAudioDevice(Options{}) {}

SdlAudioDevice::SdlAudioDevice(const Options& options) {
    Open(options);
}

void SdlAudioDevice::Open(const Options& options) {
    // An explicit driver must beat SDL_AUDIODRIVER, hence the override priority;
    // the reset afterwards hands the choice back to the environment.
    if (!options.driver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    }
    _audioSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!options.driver.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (_audioSubsystem) {
        // Ogg support is optional: without it Ogg clips fail to decode, WAV still plays.
        Mix_Init(MIX_INIT_OGG);
        _mixerInit = true;
        _open = Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.outputChannels,
                              options.chunkSize) == 0;
    }
    if (!_open) {
        Log::Info(std::string("No audio device (") + SDL_GetError() + "): sound is off");
        return;
    }
    _channelCount = Mix_AllocateChannels(FirstChannelCount);
    for (int ch = _channelCount - 1; ch >= 0; --ch)
        _freeChannels.push_back(ch);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_open) {
        Mix_HaltChannel(-1);
        // Clips may keep their chunks past this point; freeing a chunk after the
        // mixer closed is safe, it just has no channel left to stop.
        _decoded.clear();
        Mix_CloseAudio();
    }
    if (_mixerInit)
        Mix_Quit();
    if (_audioSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<void> SdlAudioDevice::Decoded(const AudioClip& clip) {
    if (const auto& own = clip.Handle(_identity))
        return own;
    const std::string key = clip.FullPath().string();
    const auto it = _decoded.find(key);
    if (it != _decoded.end())
        return it->second;
    std::shared_ptr<void> chunk;
    // Opened apart from the decode so that a missing file reports as such.
    SDL_RWops* file = SDL_RWFromFile(key.c_str(), "rb");
    Mix_Chunk* raw = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    if (raw) {
        chunk = std::shared_ptr<void>(raw, FreeChunk);
    } else {
        Log::Error("Cannot decode audio clip '" + clip.AssetPath() + "': " + SDL_GetError());
    }
    _decoded.emplace(key, chunk);
    return chunk;
}

void SdlAudioDevice::Decode(AudioClip& clip) {
    if (!_open)
        return;
    if (auto chunk = Decoded(clip))
        clip.SetHandle(_identity, std::move(chunk));
}

int SdlAudioDevice::ChannelFor(int sourceId) {
    const auto it = _channelOf.find(sourceId);
    if (it != _channelOf.end())
        return it->second;
    if (_freeChannels.empty()) {
        const int grown = Mix_AllocateChannels(_channelCount * 2);
        for (int ch = grown - 1; ch >= _channelCount; --ch)
            _freeChannels.push_back(ch);
        _channelCount = grown;
    }
    if (_freeChannels.empty()) {
        Log::Error(std::string("No free audio channel: ") + Mix_GetError());
        return -1;
    }
    const int channel = _freeChannels.back();
    _freeChannels.pop_back();
    _channelOf.emplace(sourceId, channel);
    return channel;
}

void SdlAudioDevice::PlayOn(int sourceId, const AudioClip& clip, float gain, bool loop) {
    _record.PlayOn(sourceId, clip, gain, loop);
    if (!_open)
        return;
    const int channel = ChannelFor(sourceId);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    const std::shared_ptr<void> chunk = Decoded(clip);
    if (!chunk)
        return;
    Mix_Volume(channel, MixVolume(gain));
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(chunk.get()), loop ? -1 : 0) < 0) {
        Log::Error("Cannot play audio clip '" + clip.AssetPath() + "': " + Mix_GetError());
    }
}

void SdlAudioDevice::Stop(int sourceId) {
    _record.Stop(sourceId);
    const auto it = _channelOf.find(sourceId);
    if (_open && it != _channelOf.end())
        Mix_HaltChannel(it->second);
}

void SdlAudioDevice::SetGain(int sourceId, float gain) {
    _record.SetGain(sourceId, gain);
    const auto it = _channelOf.find(sourceId);
    if (_open && it != _channelOf.end())
        Mix_Volume(it->second, MixVolume(gain));
}

void SdlAudioDevice::Release(int sourceId) {
    _record.Release(sourceId);
    const auto it = _channelOf.find(sourceId);
    if (!_open || it == _channelOf.end())
        return;
    Mix_HaltChannel(it->second);
    _freeChannels.push_back(it->second);
    _channelOf.erase(it);
}

bool SdlAudioDevice::IsPlaying(int sourceId) const {
    const auto it = _channelOf.find(sourceId);
    return _open && it != _channelOf.end() && Mix_Playing(it->second) != 0;
}

}  // namespace engine
