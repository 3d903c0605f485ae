#include "engine/platform/sdl/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <functional>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/audio/SdlMixer.h"

namespace engine {
namespace {

constexpr int FirstChannelCount = 8;

int MixVolume(float gain) {
    return static_cast<int>(std::lround(RecordingAudioDevice::ClampGain(gain) * MIX_MAX_VOLUME));
}

// The close of the last device, when it was left running on a thread of its own (see
// ~SdlAudioDevice): `closed` is SDL_mixer's close, `finish` what must follow it on the caller's
// thread. SDL_mixer is global, so this is too.
struct PendingClose {
    std::shared_future<void> closed;
    std::function<void()> finish;
};

PendingClose& Pending() {
    static PendingClose pending;
    return pending;
}

// Mixer calls must not overlap the close, which frees the mixer's channels.
void WaitForClose() {
    if (Pending().closed.valid())
        Pending().closed.wait();
}

void FinishPendingClose() {
    WaitForClose();
    if (auto finish = std::exchange(Pending().finish, nullptr))
        finish();
}

} // namespace

SdlAudioDevice::SdlAudioDevice() : SdlAudioDevice(Options{}) {}

SdlAudioDevice::SdlAudioDevice(const Options& options) {
    Open(options);
}

void SdlAudioDevice::Open(const Options& options) {
    FinishPendingClose();
    // An explicit driver must beat SDL_AUDIODRIVER, hence the override priority;
    // the reset afterwards hands the choice back to the environment.
    if (!options.driver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    }
    _audioSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!options.driver.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    std::string error;
    if (_audioSubsystem) {
        _mixer = SdlMixer::Load(error);
        if (_mixer) {
            // Ogg support is optional: without it Ogg clips fail to decode, WAV still plays.
            _mixer->Init(MIX_INIT_OGG);
            _mixerInit = true;
            _open = _mixer->OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.outputChannels,
                                      options.chunkSize) == 0;
        }
    }
    if (!_open) {
        Log::Info("No audio device (" + (error.empty() ? std::string(SDL_GetError()) : error) +
                  "): sound is off");
        return;
    }
    _channelCount = _mixer->AllocateChannels(FirstChannelCount);
    for (int ch = _channelCount - 1; ch >= 0; --ch)
        _freeChannels.push_back(ch);
}

SdlAudioDevice::~SdlAudioDevice() {
    FinishPendingClose(); // only when two devices lived at once
    // Quitting SDL's audio may wait too: the ALSA driver joins a hot-plug thread that sleeps
    // 100 ms at a time. It is left to the next device, so exit never waits for it.
    const auto quit = [mixer = _mixer, mixerInit = _mixerInit, subsystem = _audioSubsystem] {
        if (mixerInit)
            mixer->Quit();
        if (subsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    };
    if (!_open) {
        Pending() = PendingClose{{}, quit};
        return;
    }
    _mixer->HaltChannel(-1);
    // Clips may keep their chunks past this point; freeing a chunk after the
    // mixer closed is safe, it just has no channel left to stop.
    _decoded.clear();
    // Closing joins SDL's audio thread, which first sleeps two buffers' length (46 ms at 1024
    // samples) to let the output drain. Every channel is halted, so that drain is silence: the
    // close runs on a thread of its own and exit does not wait for it. Only the close goes
    // there (SDL's subsystem counts are not thread-safe); the next device finishes the rest.
    std::packaged_task<void()> close([mixer = _mixer] { mixer->CloseAudio(); });
    std::shared_future<void> closed = close.get_future().share();
    try {
        std::thread(std::move(close)).detach();
    } catch (const std::system_error&) {
        _mixer->CloseAudio(); // no thread to spare: close here, drain and all
        quit();
        return;
    }
    Pending() = PendingClose{std::move(closed), quit};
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
    Mix_Chunk* raw = file ? _mixer->LoadWAV_RW(file, 1) : nullptr;
    if (raw) {
        // The chunk keeps the library that frees it.
        chunk = std::shared_ptr<void>(raw, [mixer = _mixer](void* c) {
            WaitForClose();
            mixer->FreeChunk(static_cast<Mix_Chunk*>(c));
        });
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
        const int grown = _mixer->AllocateChannels(_channelCount * 2);
        for (int ch = grown - 1; ch >= _channelCount; --ch)
            _freeChannels.push_back(ch);
        _channelCount = grown;
    }
    if (_freeChannels.empty()) {
        Log::Error(std::string("No free audio channel: ") + SDL_GetError());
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
    _mixer->HaltChannel(channel);
    const std::shared_ptr<void> chunk = Decoded(clip);
    if (!chunk)
        return;
    _mixer->Volume(channel, MixVolume(gain));
    if (_mixer->PlayChannelTimed(channel, static_cast<Mix_Chunk*>(chunk.get()), loop ? -1 : 0, -1) < 0) {
        Log::Error("Cannot play audio clip '" + clip.AssetPath() + "': " + SDL_GetError());
    }
}

void SdlAudioDevice::Stop(int sourceId) {
    _record.Stop(sourceId);
    const auto it = _channelOf.find(sourceId);
    if (_open && it != _channelOf.end())
        _mixer->HaltChannel(it->second);
}

void SdlAudioDevice::SetGain(int sourceId, float gain) {
    _record.SetGain(sourceId, gain);
    const auto it = _channelOf.find(sourceId);
    if (_open && it != _channelOf.end())
        _mixer->Volume(it->second, MixVolume(gain));
}

void SdlAudioDevice::Release(int sourceId) {
    _record.Release(sourceId);
    const auto it = _channelOf.find(sourceId);
    if (!_open || it == _channelOf.end())
        return;
    _mixer->HaltChannel(it->second);
    _freeChannels.push_back(it->second);
    _channelOf.erase(it);
}

bool SdlAudioDevice::IsPlaying(int sourceId) const {
    const auto it = _channelOf.find(sourceId);
    return _open && it != _channelOf.end() && _mixer->Playing(it->second) != 0;
}

} // namespace engine
