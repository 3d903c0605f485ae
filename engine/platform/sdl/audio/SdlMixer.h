#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace engine {

// SDL_mixer, opened at run time rather than linked: it pulls a dozen codec and synth libraries
// (and their start-up code) into every process, while only a run with sound needs it.
// Load() gives the calls, or null and the reason; the library stays mapped for the process,
// so chunks freed after their device is gone still find their code.
class SdlMixer {
  public:
    static std::shared_ptr<const SdlMixer> Load(std::string& error);

    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;

    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

  private:
    SdlMixer() = default;
    void* _handle = nullptr;
};

} // namespace engine
