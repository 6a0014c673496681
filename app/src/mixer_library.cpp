/*
 * Opens the mixer library at run time and looks up its functions by name, so the program can start
 * without it. The result is all or nothing: either every function is found, or load returns
 * nullopt with the reason in error.
 */
#include "app/mixer_library.h"

#include <dlfcn.h>

namespace app {

std::optional<MixerLibrary> MixerLibrary::load(std::string& error, const char* soname) {
    // Never unloaded: the audio thread and the libraries it brought may keep state past a close.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        // dlerror may return null, and a std::string cannot be built from that.
        const char* why = dlerror();
        error = why != nullptr ? why : std::string("cannot load ") + soname;
        return std::nullopt;
    }
    MixerLibrary mix;
    // Owned from here on, so the early return below also closes the handle.
    mix.handle_.reset(handle, [](void* h) { dlclose(h); });
    bool complete = true;
    // Casts each symbol to its member's own type, which nothing checks against the library. Only
    // the first missing name is kept in error.
    auto take = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (function == nullptr && complete) {
            complete = false;
            error = std::string(soname) + " has no " + name;
        }
    };
    take(mix.init, "Mix_Init");
    take(mix.quit, "Mix_Quit");
    take(mix.openAudio, "Mix_OpenAudio");
    take(mix.closeAudio, "Mix_CloseAudio");
    take(mix.allocateChannels, "Mix_AllocateChannels");
    take(mix.channelFinished, "Mix_ChannelFinished");
    take(mix.loadWav, "Mix_LoadWAV_RW");
    take(mix.freeChunk, "Mix_FreeChunk");
    take(mix.playChannelTimed, "Mix_PlayChannelTimed");
    take(mix.haltChannel, "Mix_HaltChannel");
    take(mix.pause, "Mix_Pause");
    take(mix.resume, "Mix_Resume");
    take(mix.playing, "Mix_Playing");
    if (!complete) {
        return std::nullopt;
    }
    return mix;
}

}  // namespace app
