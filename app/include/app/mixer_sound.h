#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "app/mixer_library.h"
#include "runtime/sound.h"

namespace app {

// Sound output through SDL2_mixer. Each sound plays on a mixer channel of its own. When a
// channel ends, the mixer's callback (on the audio thread, or inside a halt) only posts an SDL
// event; the main loop hands that event to takeFinished() and the channel it names to the
// runtime. Without an audio device it opens SDL's dummy driver (silent, but sounds still end
// on time); if even that fails, every sound is silent and never ends.
//
// A sound that is not decoded yet is decoded on a thread of its own, so that the window keeps
// answering meanwhile: play() returns its channel at once, and the sound starts when the event
// that says it is decoded reaches takeFinished(). A file that is not a sound at all is known at
// once; one that fails later in its decoding is reported and stays silent.
//
// Made with Opening::later, it loads the mixer library and opens the audio only at open(): a
// sound asked for before waits like one being decoded (its channel is given at once, stop()
// and pause() act on it) and starts once the audio is open; waitsToOpen() says that one waits.
// Without the library, or without audio, such sounds stay silent and never end.
class MixerSoundBackend : public rt::SoundBackend {
  public:
    using Report = std::function<void(const std::string&)>;
    static constexpr int kChannels = 32;

    enum class Opening { now, later };

    explicit MixerSoundBackend(Report report = {}, Opening opening = Opening::now);
    ~MixerSoundBackend() override;
    MixerSoundBackend(const MixerSoundBackend&) = delete;
    MixerSoundBackend& operator=(const MixerSoundBackend&) = delete;

    // Loads the mixer library and opens the audio, once; afterwards it does nothing.
    void open();

    bool available() const { return open_; }
    // A sound has been asked for and waits for open().
    bool waitsToOpen() const { return !tried_ && busyChannels() > 0; }
    bool decodesMp3() const { return mp3_; }
    // The SDL audio driver in use ("" when none).
    const std::string& driver() const { return driver_; }

    rt::ChannelId play(const std::filesystem::path& file) override;
    void stop(rt::ChannelId channel) override;

    // Every sound holds where it is (the window is minimised) until resume() goes on from there;
    // one started meanwhile, or whose decoding ends meanwhile, waits at its start.
    void pause();
    void resume();

    // The SDL event type that carries a finished channel.
    std::uint32_t eventType() const { return eventType_; }
    // For an event of eventType(): the channel that played to its end, once; 0 for a stale
    // event (the channel was stopped meanwhile), and for the event that starts the sounds whose
    // decoding ended.
    rt::ChannelId takeFinished(const SDL_Event& event);
    // Channels playing or finished but not yet taken.
    int busyChannels() const;

  private:
    static void SDLCALL channelFinished(int channel);
    void openAudio();
    bool isDecoding(const std::filesystem::path& file) const;
    std::shared_ptr<Mix_Chunk> cachedChunk(const std::filesystem::path& file);
    void decode(const std::filesystem::path& file);
    void startDecoded();
    void keepRecentWithinBounds();
    bool startChannel(int channel, const std::shared_ptr<Mix_Chunk>& chunk,
                      const std::filesystem::path& file);
    void reportOnce(const std::string& key, const std::string& line);

    struct Slot {
        rt::ChannelId id = 0;
        std::shared_ptr<Mix_Chunk> chunk;
        std::filesystem::path waitingFor;  // decoding; empty once it plays
    };
    // One file being decoded off the main thread.
    struct Decoding {
        std::filesystem::path file;
        std::atomic<bool> done{false};
        Mix_Chunk* chunk = nullptr;  // the result, written before `done`
        std::string error;
        std::jthread thread;  // last: joined (asked to stop first) before the rest goes
    };

    Report report_;
    std::optional<MixerLibrary> mix_;
    bool tried_ = false;  // open() has run
    bool open_ = false;
    bool paused_ = false;
    bool mp3_ = false;
    std::string driver_;
    std::uint32_t eventType_ = 0;
    rt::ChannelId nextId_ = 1;
    std::array<Slot, kChannels> slots_;  // main thread only
    // What each mixer channel plays, for the audio thread's callback: it takes the id out (so
    // it is posted at most once); stop() takes it out first (so a halt posts nothing).
    std::array<std::atomic<rt::ChannelId>, kChannels> current_{};
    // Recently played sounds stay decoded, within a count and a size: the click sound is played
    // again and again.
    std::list<std::pair<std::filesystem::path, std::shared_ptr<Mix_Chunk>>> recent_;
    std::list<Decoding> decoding_;
    std::set<std::string> reported_;
};

}  // namespace app
