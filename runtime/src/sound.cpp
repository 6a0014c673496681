/*
 * Starts sounds, keeps the list of playing channels and ends them. Sound::play leads to
 * startSound, which checks the file, asks the sound output for a channel id and lists the channel;
 * id 0 marks one that never sounded and is not listed. A listed channel leaves through stop or
 * through soundFinished, and both clear playing_ and tell the host.
 */
#include "runtime/sound.h"

#include <algorithm>

#include "runtime/runtime.h"
#include "runtime_impl.h"

namespace rt {

namespace {

// The module whose unload stops sounds started for `clip`: the module of the nearest clip that
// came from one. The token only identifies it.
std::weak_ptr<void> moduleToken(const Clip* clip) {
    for (const Clip* c = clip; c; c = c->parent()) {
        if (const auto& module = c->module()) {
            // Shares the module's reference count under a void pointer, so the returned weak token
            // expires together with the module.
            return std::shared_ptr<void>(module, const_cast<ModuleData*>(module.get()));
        }
    }
    return {};
}

}  // namespace

Sound::Sound(Runtime& runtime, std::string url, std::weak_ptr<void> owner)
    : runtime_(&runtime), url_(std::move(url)), owner_(std::move(owner)) {}

std::shared_ptr<SoundChannel> Sound::play() {
    return runtime_->impl_->startSound(url_, owner_);
}

SoundChannel::SoundChannel(Runtime& runtime, std::string url, ChannelId id,
                           std::weak_ptr<void> owner)
    : runtime_(&runtime), url_(std::move(url)), id_(id), owner_(std::move(owner)) {}

void SoundChannel::stop() {
    if (!playing_) {
        return;
    }
    // Cleared before the outside calls, so a nested stop returns at once.
    playing_ = false;
    runtime_->sound_->stop(id_);
    // Drops the list's reference. The caller must hold another, since url_ is read afterwards.
    runtime_->impl_->forgetChannel(*this);
    runtime_->host_->soundStopped(url_);
}

// Returns a channel even on failure, so callers need no null check.
std::shared_ptr<SoundChannel> Runtime::Impl::startSound(const std::string& url,
                                                        std::weak_ptr<void> owner) {
    ChannelId id = 0;
    if (const auto file = resolveReporting(url)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*file, ec)) {
            reportOnce("cannot open sound " + url);
        } else if (const auto size = std::filesystem::file_size(*file, ec);
                   !ec && size > kMaxSoundFileBytes) {
            reportOnce("cannot play sound " + url + ": file larger than " +
                       std::to_string(kMaxSoundFileBytes >> 20) + " MiB");
        } else {
            id = rt.sound_->play(*file);
        }
    }
    auto channel = std::make_shared<SoundChannel>(rt, url, id, std::move(owner));
    if (id == 0) {
        channel->playing_ = false;  // silent: never completes
        return channel;
    }
    // Listed before the host hears of it, so playingChannels already includes it during
    // soundStarted.
    channels.push_back(channel);
    rt.host_->soundStarted(url);
    return channel;
}

void Runtime::Impl::forgetChannel(const SoundChannel& channel) {
    std::erase_if(channels, [&](const auto& c) { return c.get() == &channel; });
}

std::shared_ptr<Sound> Runtime::loadSound(std::string url, const Clip* owner) {
    return std::make_shared<Sound>(*this, std::move(url), moduleToken(owner));
}

std::shared_ptr<Sound> Runtime::librarySound(const Clip& clipOfModule, std::string_view name) {
    for (const Clip* c = &clipOfModule; c; c = c->parent()) {
        if (const auto& module = c->module()) {
            auto it = module->sounds.find(std::string(name));
            // The nearest module decides: a name it lacks is not looked up in modules further out.
            if (it == module->sounds.end()) {
                return nullptr;
            }
            return loadSound(it->second, c);
        }
    }
    return nullptr;
}

void Runtime::stopAllSounds() {
    // Iterates over a copy because stop erases from the list; the copy also keeps each channel
    // alive meanwhile.
    const auto channels = impl_->channels;
    for (const auto& channel : channels) {
        channel->stop();
    }
}

void Runtime::soundFinished(ChannelId id) {
    if (id == 0) {
        return;
    }
    auto& channels = impl_->channels;
    auto it = std::find_if(channels.begin(), channels.end(),
                           [id](const auto& c) { return c->id_ == id; });
    if (it == channels.end()) {
        return;
    }
    const std::shared_ptr<SoundChannel> channel = *it;
    // Removed before the host and listeners run, so they may start sounds or call stop without
    // disturbing this step.
    channels.erase(it);
    channel->playing_ = false;
    host_->soundCompleted(channel->url_);
    Event event(events::kSoundComplete);
    channel->dispatch(event);
}

std::vector<std::shared_ptr<SoundChannel>> Runtime::playingChannels() const {
    return impl_->channels;
}

}  // namespace rt
