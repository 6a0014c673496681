/*
 * Plays nothing and keeps its sound channels as plain data. Starting a channel adds it to the
 * active list and, when history is kept, logs its file; a channel leaves the list by being stopped
 * or by being completed.
 */
#include "runtime/recording_sound.h"

#include <algorithm>

namespace rt {

ChannelId RecordingSoundBackend::play(const std::filesystem::path& file) {
    if (keepHistory_) {
        played_.push_back(file);
    }
    const ChannelId id = next_++;
    active_.push_back({id, file});
    return id;
}

void RecordingSoundBackend::stop(ChannelId channel) {
    // Counts removed entries, so stopping an unknown or finished channel adds nothing.
    const auto removed =
        std::erase_if(active_, [channel](const Channel& c) { return c.id == channel; });
    stops_ += removed;
}

std::vector<ChannelId> RecordingSoundBackend::active() const {
    std::vector<ChannelId> ids;
    for (const Channel& c : active_) {
        ids.push_back(c.id);
    }
    return ids;
}

std::optional<std::filesystem::path> RecordingSoundBackend::fileOf(ChannelId channel) const {
    for (const Channel& c : active_) {
        if (c.id == channel) {
            return c.file;
        }
    }
    return std::nullopt;
}

// Unlike stop(), leaves stops_ alone; false means the channel was not active.
bool RecordingSoundBackend::complete(ChannelId channel) {
    return std::erase_if(active_, [channel](const Channel& c) { return c.id == channel; }) > 0;
}

std::vector<ChannelId> RecordingSoundBackend::completeAll() {
    std::vector<ChannelId> ids = active();
    active_.clear();
    return ids;
}

}  // namespace rt
