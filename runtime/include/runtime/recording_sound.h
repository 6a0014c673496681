#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "runtime/sound.h"

namespace rt {

// A sound backend that plays nothing and records what it was asked to play. A channel stays
// active until it is stopped or the caller completes it; completing only marks it here and
// returns the ids, which the caller hands to Runtime::soundFinished.
class RecordingSoundBackend : public SoundBackend {
  public:
    ChannelId play(const std::filesystem::path& file) override;
    void stop(ChannelId channel) override;

    // Every file played, in order (also those since stopped or completed); none while the
    // history is off.
    const std::vector<std::filesystem::path>& played() const { return played_; }
    void keepHistory(bool keep) { keepHistory_ = keep; }
    // Channels neither stopped nor completed, in the order they started.
    std::vector<ChannelId> active() const;
    std::optional<std::filesystem::path> fileOf(ChannelId channel) const;
    // Marks one active channel as played to its end; false when it is not active.
    bool complete(ChannelId channel);
    // Marks every active channel as played to its end and returns their ids.
    std::vector<ChannelId> completeAll();
    std::size_t stopCount() const { return stops_; }

  private:
    struct Channel {
        ChannelId id;
        std::filesystem::path file;
    };
    std::vector<std::filesystem::path> played_;
    std::vector<Channel> active_;
    ChannelId next_ = 1;
    std::size_t stops_ = 0;
    bool keepHistory_ = true;
};

}  // namespace rt
