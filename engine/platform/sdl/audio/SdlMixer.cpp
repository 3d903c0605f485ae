/*
 * Opens SDL_mixer with dlopen and fills a table of function pointers that callers use in place of
 * linked calls. Load either returns an object with every pointer set, or null with the reason in
 * `error`, so holders need no per-call checks.
 */
#include "engine/platform/sdl/audio/SdlMixer.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The soname of SDL_mixer 2's stable ABI.
constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

// Fn is deduced from the member being filled, so the cast takes its signature from SDL_mixer's own
// header. `error` is written only on failure.
template <typename Fn> bool Bind(void* handle, const char* name, Fn& fn, std::string& error) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!fn)
        error = std::string(LibraryName) + " has no " + name;
    return fn != nullptr;
}

} // namespace

std::shared_ptr<const SdlMixer> SdlMixer::Load(std::string& error) {
    // Never unmapped: its codec libraries register exit handlers of their own.
    void* handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        // Reading dlerror also clears it, so it is called once and its result kept.
        const char* why = dlerror();
        error = why ? why : (std::string(LibraryName) + " could not be opened");
        return nullptr;
    }
    std::shared_ptr<SdlMixer> mixer(new SdlMixer());
    // Stored before binding, so that the destructor closes the handle if a symbol is missing.
    mixer->_handle = handle;
    // The && chain stops at the first missing symbol, which is the one `error` names.
    const bool bound = Bind(handle, "Mix_Init", mixer->Init, error) &&
                       Bind(handle, "Mix_Quit", mixer->Quit, error) &&
                       Bind(handle, "Mix_OpenAudio", mixer->OpenAudio, error) &&
                       Bind(handle, "Mix_CloseAudio", mixer->CloseAudio, error) &&
                       Bind(handle, "Mix_AllocateChannels", mixer->AllocateChannels, error) &&
                       Bind(handle, "Mix_LoadWAV_RW", mixer->LoadWAV_RW, error) &&
                       Bind(handle, "Mix_FreeChunk", mixer->FreeChunk, error) &&
                       Bind(handle, "Mix_PlayChannelTimed", mixer->PlayChannelTimed, error) &&
                       Bind(handle, "Mix_HaltChannel", mixer->HaltChannel, error) &&
                       Bind(handle, "Mix_Volume", mixer->Volume, error) &&
                       Bind(handle, "Mix_Playing", mixer->Playing, error);
    if (!bound)
        return nullptr;
    return mixer;
}

SdlMixer::~SdlMixer() {
    if (_handle)
        dlclose(_handle);
}

} // namespace engine
