/*
 * Turns command-line arguments into a configured Player and an exit status. parse fills a
 * CommandLine or throws UsageError, and runCommandLine then answers a help request, checks that
 * the shell module exists, chooses the script stream, starts the player and runs the script.
 * Failures before the run go to the error stream and return early, so the player is built only
 * once the arguments, the module file and the script have passed their checks.
 */
#include "player/Cli.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "player/Player.h"
#include "system/shell.h"

#ifndef VOLUME8_DEFAULT_ASSETS
// Used only when the build has not defined the macro. A replacement must work both as a path and
// as text appended to a std::string. This relative default depends on the working directory.
#define VOLUME8_DEFAULT_ASSETS "assets"
#endif

namespace volume8 {

namespace {

constexpr std::string_view kProgram = "volume8-play";

struct CommandLine {
    std::filesystem::path assets = VOLUME8_DEFAULT_ASSETS;
    // Stays empty when no seed is given, and is passed to the player that way, so 0 remains an
    // ordinary seed.
    std::optional<std::uint64_t> seed;
    std::optional<std::string> script;
    bool help = false;
};

// Not derived from std::exception, so only a handler for this type, or a catch-all, stops it;
// runCommandLine has one around parse.
struct UsageError {
    std::string message;
};

std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end pointer must be checked
    // too: "12x" yields 12 but leaves ptr at the x and is refused. A sign or leading space is
    // refused as well, and 18446744073709551616 fails through ec as out of range.
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw UsageError{"--seed takes a whole number from 0 to 18446744073709551615, not \"" +
                         text + "\""};
    }
    return value;
}

CommandLine parse(const std::vector<std::string>& args) {
    CommandLine cl;
    bool optionsDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--name value" or "--name=value".
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (arg == name) {
                if (i + 1 >= args.size()) {
                    throw UsageError{std::string(name) + " needs a value"};
                }
                // Advances the loop's own index, so the value is not read again as an argument. It
                // is taken whatever it looks like: "--seed --help" makes "--help" the seed text,
                // which parseSeed refuses.
                return args[++i];
            }
            // The size test protects the index, and the "=" test keeps a longer name such as
            // "--seeds" from matching "--seed". "--seed=" gives an empty value, not an absent one.
            if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
                return arg.substr(name.size() + 1);
            }
            return std::nullopt;
        };
        // After a bare "--" this branch is closed, so a script name may begin with dashes. A
        // single "-" never enters it and is stored as the script.
        if (!optionsDone && arg.starts_with("--")) {
            if (arg == "--") {
                optionsDone = true;
            } else if (arg == "--help") {
                // Parsing goes on after this, so a bad option later on the line still ends in a
                // usage error instead of the help text.
                cl.help = true;
            } else if (auto dir = value("--assets")) {
                cl.assets = *dir;
            } else if (auto seed = value("--seed")) {
                cl.seed = parseSeed(*seed);
            } else {
                throw UsageError{"unknown option " + arg};
            }
        } else if (!optionsDone && arg == "-h") {
            cl.help = true;
        } else if (cl.script) {
            throw UsageError{"only one SCRIPT, got \"" + *cl.script + "\" and \"" + arg + "\""};
        } else {
            cl.script = arg;
        }
    }
    return cl;
}

}  // namespace

std::string usage() {
    return std::string(R"(Usage: volume8-play [--assets DIR] [--seed N] [SCRIPT]

Runs the shell on an asset tree, without a window or a sound device, following a script of
commands from SCRIPT (or from standard input when SCRIPT is absent or "-"), and prints what the
system does.

Options:
  --assets DIR  the asset tree (default: )") +
           VOLUME8_DEFAULT_ASSETS + R"()
  --seed N      seed of the random source, a whole number
  --help        this text

Before the first command, the shell module )" +
           shellModuleName() + R"( at the asset root is loaded and one tick
runs, so that the shell is up.

Commands, one a line ("#" starts a comment, blank lines are ignored):
  tick [N]        N frame ticks (default 1); a pending load completes on the next tick
  click PATH      a press and a release at the centre of the clip's bounds
  click PATH DX1 DY1 DX2 DY2
                  a press at the centre + (DX1, DY1), a move to the centre + (DX2, DY2) and a
                  release there: a click pressed on one point of a clip and released on another
  drag PATH PATH  a press at the centre of the first clip's bounds, moves in a few steps to
                  where the dragged clip has its registration point on the centre of the second
                  clip's bounds (the pointer keeps its offset from a piece that keeps it; a
                  copy centred on the pointer goes to the centre itself), a release there
  drag PATH PATH DX DY
                  the same, released with the registration point at the centre + (DX, DY):
                  a drop off the target's centre
  press X Y       a pointer press at stage coordinates
  move X Y        a pointer move
  release X Y     a pointer release
  sounds-end      every sound that is playing completes, in the order they started
  quit            ends the script here; prints nothing, exit status 0

PATH is a root followed by instance names, joined by "/":
  shell           the shell root
  menu            the lesson-menu root shown (the module loaded into the shell's lesContainer)
  screen          the screen root shown (the top module root in the menu's container/host)
  for example shell/btnPage1, shell/mcIntro2/btn, menu/a3, screen/panelHost/btn3

Output, on standard output, one line for each thing that happens, in order:
  trace: TEXT     a debug trace line
  sound: PATH     a sound starts
  sound-stop: PATH, sound-end: PATH
                  a sound is stopped, completes
  load: PATH, loaded: PATH, unload: PATH
                  a module load starts, completes; a module is unloaded
  fullscreen      full screen is requested
  quit            quitting is requested; the player then stops and runs no further command
  error: ...      the script stopped at a bad line or a path that names no clip (see below)
Paths are relative to the asset root. Files missing or damaged in the asset tree (a missing or
malformed module, a path outside the tree, a class that is not registered, a placed clip a screen
needs) are named on standard error, once each.

Exit status:
  0  the end of the script, a quit command, or the system quitting
  1  the asset tree, its shell module or SCRIPT cannot be read (missing or malformed: standard
     error names the file and the fault), or the system failed in a command ("error: line N:
     ..." names it)
  2  a bad command line, an unknown command or a malformed line ("error: line N: REASON:
     LINE"), or an unknown path ("error: no clip PATH"); the script stops there
)";
}

int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    CommandLine cl;
    try {
        cl = parse(args);
    } catch (const UsageError& e) {
        err << kProgram << ": " << e.message << "\n"
            << "Try '" << kProgram << " --help'.\n";
        return Player::kScriptError;
    }
    // Answered before any file is touched, so help works without an asset tree.
    if (cl.help) {
        out << usage();
        return Player::kOk;
    }
    std::error_code ec;
    // The error_code overload returns false on a file-system error instead of throwing, so an
    // unreadable path ends in the same message as an absent module.
    if (!std::filesystem::is_regular_file(cl.assets / shellModuleName(), ec)) {
        err << kProgram << ": no " << shellModuleName() << " in " << cl.assets.string() << "\n";
        return Player::kFailure;
    }
    // Declared outside the branch because script may point to it until run returns.
    std::ifstream file;
    std::istream* script = &in;
    if (cl.script && *cl.script != "-") {
        file.open(*cl.script);
        if (!file) {
            err << kProgram << ": cannot read " << *cl.script << "\n";
            return Player::kFailure;
        }
        script = &file;
    }
    Player player({.assets = cl.assets, .seed = cl.seed, .out = &out, .diagnostics = &err});
    try {
        // Must succeed before the first script command, since the commands act on a shell that is
        // already up.
        player.start();
    } catch (const Player::ShellError& e) {
        err << kProgram << ": " << e.what() << "\n";
        return Player::kFailure;
    }
    return player.run(*script);
}

}  // namespace volume8
