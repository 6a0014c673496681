#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <optional>
#include <string>

namespace app {

// The SDL2_mixer functions the launcher uses, taken from the library loaded at run time: it
// brings most of the launcher's shared libraries (decoders, synthesisers), so it is loaded once
// the first frame is shown rather than before main.
struct MixerLibrary {
    // The runtime library's own name (not the development link, which users lack).
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

    // The library and its functions, or nothing when it cannot be loaded or lacks one of them;
    // `error` then says why.
    static std::optional<MixerLibrary> load(std::string& error, const char* soname = kSoname);

    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) channelFinished = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    // Mix_PlayChannel is only a macro of this in older releases of the same library.
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;

  private:
    std::shared_ptr<void> handle_;  // closed with the last copy
};

}  // namespace app
