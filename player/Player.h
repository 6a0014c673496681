#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"
#include "runtime/recording_sound.h"
#include "runtime/runtime.h"

namespace volume8 {

// Runs the real shell on an asset tree with no window and no sound device, driven by a script of
// commands (one a line, "#" starts a comment):
//
//   tick [N]         N frame ticks (default 1)
//   click PATH [DX1 DY1 DX2 DY2]
//                    press and release at the centre of the clip's stage bounds, or press at
//                    the centre + (DX1, DY1) and release at the centre + (DX2, DY2)
//   drag PATH PATH [DX DY]
//                    press on the first clip, move in steps until the dragged clip's
//                    registration point is on the centre of the second clip (+ (DX, DY)),
//                    release
//   press X Y, move X Y, release X Y   raw stage coordinates
//   sounds-end       every sound playing completes, in the order they started
//   quit             ends the script (status 0)
//
// PATH: a root (`shell`, `menu`: the lesson menu shown, `screen`: the screen shown) followed by
// instance names, joined by "/". What the system does comes out as one line each, in order:
// "trace: TEXT", "sound: PATH", "sound-stop: PATH", "sound-end: PATH", "load: PATH",
// "loaded: PATH", "unload: PATH", "fullscreen", "quit". When the system itself requests quit the
// player stops at once: the rest of the script is not run, and the status is 0.
class Player {
  public:
    static constexpr int kOk = 0;
    static constexpr int kFailure = 1;      // the system threw while running a command
    static constexpr int kScriptError = 2;  // bad command, malformed line, unknown path

    struct Options {
        std::filesystem::path assets;
        std::optional<std::uint64_t> seed;
        // Every output line, as it happens. Then the player keeps no history of its own (see
        // lines() and sound()), so a long script runs in flat memory.
        std::ostream* out = nullptr;
        std::ostream* diagnostics = nullptr;  // the runtime's reports of missing files
    };

    struct Result {
        std::vector<std::string> lines;  // the output lines of this run
        int status = kOk;
    };

    explicit Player(Options options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The shell module is missing or cannot be started; what() names the file and the fault.
    class ShellError : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // Starts the shell as the launcher does (volume8::startShell), so that it is up when the
    // first command runs; throws ShellError when its module is missing or damaged. The first
    // run() does it when it has not been done; register extra classes in runtime().classes()
    // before.
    void start();
    bool started() const;

    // Runs the script's lines in order until its end, a `quit`, the system's quit or an error,
    // and returns the exit status. Lines are read and run one at a time (standard input works
    // interactively); an error stops the run at its line.
    int run(std::istream& script);
    Result run(std::string_view script);

    // The clip a PATH names now, or nullptr.
    rt::ClipPtr find(std::string_view path) const;
    rt::ClipPtr shell() const;
    rt::ClipPtr menu() const;
    rt::ClipPtr screen() const;

    rt::Runtime& runtime();
    // Sounds play nowhere; this records them (sounds-end completes its active channels). With
    // Options::out it keeps no list of the files played.
    rt::RecordingSoundBackend& sound();
    // Every output line so far; with Options::out only those of the last run(std::string_view).
    // And the reports that went to diagnostics.
    const std::vector<std::string>& lines() const;
    const std::vector<std::string>& reports() const;
    // The system asked to quit; the player runs no further commands.
    bool quitRequested() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace volume8
