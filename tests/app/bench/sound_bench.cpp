// How long the frame thread waits when a sound that is not decoded yet is played: a narration
// of about eight minutes (an MP3 just under the size limit). The window answers nothing while
// play() runs, so it must not decode there. "decoded_ms" says how long the decoding took.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/mixer_sound.h"

namespace {

namespace fs = std::filesystem;

// A mono 22,050 Hz tone of `seconds`, encoded as MP3 by lame; empty when lame is missing.
fs::path longMp3(double seconds) {
    const fs::path dir =
        fs::temp_directory_path() / ("volume8-sound-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path wav = dir / "long.wav";
    const fs::path mp3 = dir / "long.mp3";
    constexpr std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::int16_t> pcm(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        pcm[i] = static_cast<std::int16_t>(3000 * std::sin(i * 0.05) * std::sin(i * 0.0001));
    }
    {
        std::ofstream out(wav, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + samples * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(samples * 2);
        out.write(reinterpret_cast<const char*>(pcm.data()),
                  static_cast<std::streamsize>(samples * 2));
    }
    const std::string cmd = "lame --quiet -b 128 '" + wav.string() + "' '" + mp3.string() + "'";
    const bool encoded = std::system(cmd.c_str()) == 0;
    fs::remove(wav);
    return encoded ? mp3 : fs::path();
}

void BM_PlayASoundNotDecodedYet(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const fs::path mp3 = longMp3(480);
    if (mp3.empty()) {
        state.SkipWithError("lame is not installed");
        return;
    }
    state.counters["file_MiB"] = static_cast<double>(fs::file_size(mp3)) / (1 << 20);
    double decodedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto backend = std::make_unique<app::MixerSoundBackend>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const rt::ChannelId id = backend->play(mp3);
        benchmark::DoNotOptimize(id);
        state.PauseTiming();
        // The sound starts when the event that says it is decoded is taken.
        for (int waited = 0;
             waited < 30000 && backend->busyChannels() > 0 && !SDL_HasEvent(backend->eventType());
             ++waited) {
            SDL_Delay(1);
            SDL_PumpEvents();
        }
        decodedMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        backend.reset();
        state.ResumeTiming();
    }
    state.counters["decoded_ms"] = decodedMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayASoundNotDecodedYet)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
