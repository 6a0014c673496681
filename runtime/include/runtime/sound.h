#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/event.h"

namespace rt {

class Runtime;

// The largest sound file played: a larger one is refused by its size, before it is read (a
// decoded sound takes about ten times its file's size).
inline constexpr std::uintmax_t kMaxSoundFileBytes = std::uintmax_t{8} << 20;

using ChannelId = std::uint64_t;  // 0: nothing is playing

// Where sound comes out: SDL2_mixer in the app, a recording fake in tests, or nothing.
// Every call comes from the runtime's thread. The backend reports a finished channel to the
// host, which hands it to Runtime::soundFinished on the runtime's thread.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Starts playing an MP3 file once; 0 when it cannot play (then it is silent).
    virtual ChannelId play(const std::filesystem::path& file) = 0;
    // A stopped channel never reports completion.
    virtual void stop(ChannelId channel) = 0;
};

// A backend that plays nothing and never completes.
class NullSoundBackend : public SoundBackend {
  public:
    ChannelId play(const std::filesystem::path&) override { return 0; }
    void stop(ChannelId) override {}
};

class SoundChannel;

// A sound loaded from an MP3 path relative to the asset root (as the system composed it).
class Sound {
  public:
    Sound(Runtime& runtime, std::string url, std::weak_ptr<void> owner);
    // Plays once from the start. A missing file gives a silent channel that never completes.
    std::shared_ptr<SoundChannel> play();
    const std::string& url() const { return url_; }

  private:
    Runtime* runtime_;
    std::string url_;
    std::weak_ptr<void> owner_;  // the module root whose unload stops it; empty: nobody
};

// One playing sound. Dispatches events::kSoundComplete once when it plays to its end.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
  public:
    SoundChannel(Runtime& runtime, std::string url, ChannelId id, std::weak_ptr<void> owner);
    // Idempotent; a stopped channel never completes.
    void stop();
    bool playing() const { return playing_; }
    const std::string& url() const { return url_; }

  protected:
    std::shared_ptr<void> keepAlive() override { return weak_from_this().lock(); }

  private:
    friend class Runtime;
    Runtime* runtime_;
    std::string url_;
    ChannelId id_;
    std::weak_ptr<void> owner_;
    bool playing_ = true;
};

}  // namespace rt
