#include "app/mixer_sound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

namespace {
// Recently played sounds stay decoded, up to a count and a size: the click and the short step
// sounds come back again and again, and a long narration decoded takes megabytes.
constexpr std::size_t kRecentSounds = 8;
constexpr std::size_t kRecentBytes = std::size_t{2} << 20;
// The event code that says a decoding ended (codes below it name a finished channel).
constexpr int kDecodedCode = MixerSoundBackend::kChannels;

// Whether a file begins as a sound the mixer decodes (RIFF WAVE, AIFF, Ogg, FLAC, MP3 with an
// ID3 tag or from its first frame): a file that is no sound at all is known without decoding.
bool startsLikeSound(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[4] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        why = in.is_open() || in.gcount() > 0 ? "too short for a sound" : "cannot open the file";
        return false;
    }
    auto is = [&head](const char* magic) { return std::equal(head, head + 4, magic); };
    if (is("RIFF") || is("FORM") || is("OggS") || is("fLaC") || std::equal(head, head + 3, "ID3") ||
        (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0)) {
        return true;
    }
    why = "not a sound file";
    return false;
}

// A file read for the decoder, which gives out no more once it is asked to stop (the program is
// closing) or past the size limit (the file grew after the runtime checked it).
struct StoppableRead {
    SDL_RWops* file;
    std::stop_token stop;
};

StoppableRead& stateOf(SDL_RWops* rw) {
    return *static_cast<StoppableRead*>(rw->hidden.unknown.data1);
}

SDL_RWops* openStoppable(const std::filesystem::path& file, std::stop_token stop) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (in == nullptr) {
        return nullptr;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        SDL_RWclose(in);
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    // Owned by the stream: freed by its close.
    rw->hidden.unknown.data1 = new StoppableRead{in, std::move(stop)};
    rw->size = [](SDL_RWops* c) { return SDL_RWsize(stateOf(c).file); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) {
        return SDL_RWseek(stateOf(c).file, offset, whence);
    };
    rw->read = [](SDL_RWops* c, void* to, std::size_t size, std::size_t count) -> std::size_t {
        StoppableRead& s = stateOf(c);
        const Sint64 at = SDL_RWtell(s.file);
        if (s.stop.stop_requested() || size == 0 || at < 0) {
            return 0;
        }
        const auto left = static_cast<std::size_t>(
            std::max<Sint64>(0, static_cast<Sint64>(rt::kMaxSoundFileBytes) - at));
        return SDL_RWread(s.file, to, size, std::min(count, left / size));
    };
    rw->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    rw->close = [](SDL_RWops* c) {
        const std::unique_ptr<StoppableRead> s(&stateOf(c));
        const int status = SDL_RWclose(s->file);
        SDL_FreeRW(c);
        return status;
    };
    return rw;
}

// The mixer's channel-finished callback takes no user data, so the one open backend is found
// here. Set and cleared only while the callback is not installed.
std::atomic<MixerSoundBackend*> openBackend{nullptr};
}  // namespace

MixerSoundBackend::MixerSoundBackend(Report report, Opening opening) : report_(std::move(report)) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    eventType_ = SDL_RegisterEvents(1);
    if (opening == Opening::now) {
        open();
    }
}

void MixerSoundBackend::open() {
    if (tried_) {
        return;
    }
    tried_ = true;
    std::string missing;
    mix_ = MixerLibrary::load(missing);
    if (!mix_) {
        reportOnce("library", "sound: cannot load SDL_mixer (" + missing + "); sounds are silent");
    } else {
        openAudio();
    }
    for (int c = 0; c < kChannels; ++c) {
        Slot& slot = slots_[static_cast<std::size_t>(c)];
        if (slot.id == 0) {
            continue;
        }
        if (!open_) {
            slot = {};  // silent: it never completes
        } else if (!isDecoding(slot.waitingFor)) {
            decode(slot.waitingFor);
        }
    }
}

void MixerSoundBackend::openAudio() {
    const int codecs = mix_->init(MIX_INIT_MP3);
    mp3_ = (codecs & MIX_INIT_MP3) != 0;
    if (!mp3_) {
        reportOnce("mp3", std::string("sound: SDL_mixer cannot decode MP3 (") + Mix_GetError() +
                              "); sounds will be silent");
    }

    auto openDevice = [this]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        if (mix_->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        const char* name = SDL_GetCurrentAudioDriver();
        driver_ = name != nullptr ? name : "";
        return true;
    };
    if (openDevice()) {
        open_ = true;
        if (driver_ == "dummy") {
            reportOnce("dummy", "sound: SDL's dummy audio driver is in use; sounds are silent");
        }
    } else {
        const std::string why = SDL_GetError();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = openDevice();
        reportOnce("device", open_ ? "sound: no audio device (" + why +
                                         "); playing silently on SDL's dummy audio driver"
                                   : "sound: no audio output (" + why + "); sounds are silent");
    }
    if (!open_) {
        return;
    }
    mix_->allocateChannels(kChannels);
    MixerSoundBackend* expected = nullptr;
    if (openBackend.compare_exchange_strong(expected, this)) {
        mix_->channelFinished(&MixerSoundBackend::channelFinished);
    } else {
        reportOnce("twice", "sound: a second sound output cannot be opened; sounds are silent");
        mix_->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
}

MixerSoundBackend::~MixerSoundBackend() {
    if (open_) {
        // Uninstalling takes the mixer's lock, so no callback runs once it returns.
        mix_->channelFinished(nullptr);
        openBackend.store(nullptr);
        mix_->haltChannel(-1);
        for (Slot& slot : slots_) {
            slot = {};
        }
        recent_.clear();
        for (Decoding& d : decoding_) {
            d.thread.request_stop();  // its reads end at once
            d.thread.join();
            if (d.chunk != nullptr) {
                mix_->freeChunk(d.chunk);
            }
        }
        decoding_.clear();
        mix_->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (mix_) {
        mix_->quit();
    }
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

bool MixerSoundBackend::isDecoding(const std::filesystem::path& file) const {
    return std::any_of(decoding_.begin(), decoding_.end(),
                       [&file](const Decoding& d) { return d.file == file; });
}

std::shared_ptr<Mix_Chunk> MixerSoundBackend::cachedChunk(const std::filesystem::path& file) {
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if (it->first == file) {
            recent_.splice(recent_.begin(), recent_, it);
            return it->second;
        }
    }
    return nullptr;
}

void MixerSoundBackend::decode(const std::filesystem::path& file) {
    Decoding& d = decoding_.emplace_back();
    d.file = file;
    d.thread = std::jthread([&d, type = eventType_, load = mix_->loadWav](std::stop_token stop) {
        SDL_RWops* in = openStoppable(d.file, stop);
        d.chunk = in != nullptr ? load(in, 1) : nullptr;
        if (d.chunk == nullptr) {
            d.error = Mix_GetError();  // this thread's own error
        }
        d.done.store(true);
        SDL_Event event{};
        event.type = type;
        event.user.code = kDecodedCode;
        SDL_PushEvent(&event);
        // SDL keeps per-thread data (the error message) that only its own threads free on exit.
        SDL_TLSCleanup();
    });
}

void MixerSoundBackend::startDecoded() {
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        if (!it->done.load()) {
            ++it;
            continue;
        }
        it->thread.join();
        std::shared_ptr<Mix_Chunk> chunk;
        if (it->chunk != nullptr) {
            chunk.reset(it->chunk, mix_->freeChunk);
            recent_.emplace_front(it->file, chunk);
            keepRecentWithinBounds();
        } else {
            reportOnce("load:" + it->file.string(),
                       "sound: cannot play " + it->file.string() + ": " + it->error);
        }
        for (int c = 0; c < kChannels; ++c) {
            Slot& slot = slots_[static_cast<std::size_t>(c)];
            if (slot.id == 0 || slot.waitingFor != it->file) {
                continue;
            }
            slot.waitingFor.clear();
            slot.chunk = chunk;
            if (!chunk) {
                slot = {};  // silent: it never completes
            } else {
                startChannel(c, chunk, it->file);
            }
        }
        it = decoding_.erase(it);
    }
#if defined(__GLIBC__)
    // Decoding a narration passes through buffers of several times its decoded size, freed by
    // now; the C library would keep their pages for ever, so a long session would grow with
    // each longer sound.
    malloc_trim(0);
#endif
}

void MixerSoundBackend::keepRecentWithinBounds() {
    std::size_t bytes = 0;
    for (const auto& [file, chunk] : recent_) {
        bytes += chunk->alen;
    }
    // A channel still playing a sound keeps its own reference.
    while (!recent_.empty() && (recent_.size() > kRecentSounds || bytes > kRecentBytes)) {
        bytes -= recent_.back().second->alen;
        recent_.pop_back();
    }
}

bool MixerSoundBackend::startChannel(int channel, const std::shared_ptr<Mix_Chunk>& chunk,
                                     const std::filesystem::path& file) {
    const auto index = static_cast<std::size_t>(channel);
    current_[index].store(slots_[index].id);
    if (mix_->playChannelTimed(channel, chunk.get(), 0, -1) < 0) {
        current_[index].store(0);
        slots_[index] = {};
        reportOnce("play:" + file.string(),
                   "sound: cannot play " + file.string() + ": " + Mix_GetError());
        return false;
    }
    if (paused_) {
        mix_->pause(channel);
    }
    return true;
}

rt::ChannelId MixerSoundBackend::play(const std::filesystem::path& file) {
    if (tried_ && !open_) {
        return 0;
    }
    int channel = -1;
    for (int c = 0; c < kChannels; ++c) {
        if (slots_[static_cast<std::size_t>(c)].id == 0 && (!open_ || mix_->playing(c) == 0)) {
            channel = c;
            break;
        }
    }
    if (channel < 0) {
        reportOnce("busy", "sound: all " + std::to_string(kChannels) + " channels are busy; " +
                               file.string() + " was not played");
        return 0;
    }
    std::shared_ptr<Mix_Chunk> chunk = cachedChunk(file);
    if (!chunk && !isDecoding(file)) {
        std::string why;
        if (!startsLikeSound(file, why)) {
            reportOnce("load:" + file.string(), "sound: cannot play " + file.string() + ": " + why);
            return 0;
        }
        if (open_) {
            decode(file);  // else once the audio opens
        }
    }
    const auto index = static_cast<std::size_t>(channel);
    const rt::ChannelId id = nextId_++;
    slots_[index] = Slot{id, chunk, chunk ? std::filesystem::path() : file};
    if (chunk && !startChannel(channel, chunk, file)) {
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
        if (open_) {
            mix_->haltChannel(c);
        }
        slots_[index] = {};
        return;
    }
}

void MixerSoundBackend::pause() {
    paused_ = true;
    if (open_) {
        mix_->pause(-1);
    }
}

void MixerSoundBackend::resume() {
    paused_ = false;
    if (open_) {
        mix_->resume(-1);
    }
}

rt::ChannelId MixerSoundBackend::takeFinished(const SDL_Event& event) {
    if (event.type == eventType_ && event.user.code == kDecodedCode) {
        startDecoded();
        return 0;
    }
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
