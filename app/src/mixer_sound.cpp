#include "app/mixer_sound.h"

#include <SDL_mixer.h>

namespace app {

namespace {
constexpr std::size_t kRecentSounds = 8;

// The mixer's channel-finished callback takes no user data, so the one open backend is found
// here. Set and cleared only while the callback is not installed.
std::atomic<MixerSoundBackend*> openBackend{nullptr};
}  // namespace

MixerSoundBackend::MixerSoundBackend(Report report) : report_(std::move(report)) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    eventType_ = SDL_RegisterEvents(1);

    const int codecs = Mix_Init(MIX_INIT_MP3);
    mp3_ = (codecs & MIX_INIT_MP3) != 0;
    if (!mp3_) {
        reportOnce("mp3", std::string("sound: SDL_mixer cannot decode MP3 (") + Mix_GetError() +
                              "); sounds will be silent");
    }

    auto openAudio = [this]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        const char* name = SDL_GetCurrentAudioDriver();
        driver_ = name != nullptr ? name : "";
        return true;
    };
    if (openAudio()) {
        open_ = true;
        if (driver_ == "dummy") {
            reportOnce("dummy", "sound: SDL's dummy audio driver is in use; sounds are silent");
        }
    } else {
        const std::string why = SDL_GetError();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = openAudio();
        reportOnce("device", open_ ? "sound: no audio device (" + why +
                                         "); playing silently on SDL's dummy audio driver"
                                   : "sound: no audio output (" + why + "); sounds are silent");
    }
    if (!open_) {
        return;
    }
    Mix_AllocateChannels(kChannels);
    MixerSoundBackend* expected = nullptr;
    if (openBackend.compare_exchange_strong(expected, this)) {
        Mix_ChannelFinished(&MixerSoundBackend::channelFinished);
    } else {
        reportOnce("twice", "sound: a second sound output cannot be opened; sounds are silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
}

MixerSoundBackend::~MixerSoundBackend() {
    if (open_) {
        // Uninstalling takes the mixer's lock, so no callback runs once it returns.
        Mix_ChannelFinished(nullptr);
        openBackend.store(nullptr);
        Mix_HaltChannel(-1);
        for (Slot& slot : slots_) {
            slot = {};
        }
        recent_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SDLCALL MixerSoundBackend::channelFinished(int channel) {
    MixerSoundBackend* self = openBackend.load();
    if (self == nullptr || channel < 0 || channel >= kChannels) {
        return;
    }
    const rt::ChannelId id = self->current_[static_cast<std::size_t>(channel)].exchange(0);
    if (id == 0 || self->eventType_ == static_cast<std::uint32_t>(-1)) {
        return;
    }
    SDL_Event event{};
    event.type = self->eventType_;
    event.user.code = channel;
    event.user.data1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    SDL_PushEvent(&event);
}

void MixerSoundBackend::reportOnce(const std::string& key, const std::string& line) {
    if (reported_.insert(key).second && report_) {
        report_(line);
    }
}

std::shared_ptr<Mix_Chunk> MixerSoundBackend::chunkFor(const std::filesystem::path& file) {
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if (it->first == file) {
            recent_.splice(recent_.begin(), recent_, it);
            return it->second;
        }
    }
    Mix_Chunk* raw = Mix_LoadWAV(file.c_str());
    if (raw == nullptr) {
        reportOnce("load:" + file.string(),
                   "sound: cannot play " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    std::shared_ptr<Mix_Chunk> chunk(raw, [](Mix_Chunk* c) { Mix_FreeChunk(c); });
    recent_.emplace_front(file, chunk);
    if (recent_.size() > kRecentSounds) {
        recent_.pop_back();  // a channel still playing it keeps its own reference
    }
    return chunk;
}

rt::ChannelId MixerSoundBackend::play(const std::filesystem::path& file) {
    if (!open_) {
        return 0;
    }
    int channel = -1;
    for (int c = 0; c < kChannels; ++c) {
        if (slots_[static_cast<std::size_t>(c)].id == 0 && Mix_Playing(c) == 0) {
            channel = c;
            break;
        }
    }
    if (channel < 0) {
        reportOnce("busy", "sound: all " + std::to_string(kChannels) + " channels are busy; " +
                               file.string() + " was not played");
        return 0;
    }
    std::shared_ptr<Mix_Chunk> chunk = chunkFor(file);
    if (!chunk) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(channel);
    const rt::ChannelId id = nextId_++;
    slots_[index] = Slot{id, chunk};
    current_[index].store(id);
    if (Mix_PlayChannel(channel, chunk.get(), 0) < 0) {
        current_[index].store(0);
        slots_[index] = {};
        reportOnce("play:" + file.string(),
                   "sound: cannot play " + file.string() + ": " + Mix_GetError());
        return 0;
    }
    return id;
}

void MixerSoundBackend::stop(rt::ChannelId id) {
    if (id == 0) {
        return;
    }
    for (int c = 0; c < kChannels; ++c) {
        const auto index = static_cast<std::size_t>(c);
        if (slots_[index].id != id) {
            continue;
        }
        // Taken out before the halt, so neither the halt's callback nor a natural end racing
        // with it can post a completion.
        current_[index].store(0);
        Mix_HaltChannel(c);
        slots_[index] = {};
        return;
    }
}

void MixerSoundBackend::pause() {
    if (open_) {
        Mix_Pause(-1);
    }
}

void MixerSoundBackend::resume() {
    if (open_) {
        Mix_Resume(-1);
    }
}

rt::ChannelId MixerSoundBackend::takeFinished(const SDL_Event& event) {
    if (event.type != eventType_ || event.user.code < 0 || event.user.code >= kChannels) {
        return 0;
    }
    const auto id = static_cast<rt::ChannelId>(reinterpret_cast<std::uintptr_t>(event.user.data1));
    Slot& slot = slots_[static_cast<std::size_t>(event.user.code)];
    if (id == 0 || slot.id != id) {
        return 0;
    }
    slot = {};
    return id;
}

int MixerSoundBackend::busyChannels() const {
    int n = 0;
    for (const Slot& slot : slots_) {
        n += slot.id != 0 ? 1 : 0;
    }
    return n;
}

}  // namespace app
