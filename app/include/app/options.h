#pragma once

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace app {

// The launcher's command line.
struct Options {
    bool windowed = false;  // stay in a window even when the shell asks for full screen
    bool trace = false;     // the system's debug trace on standard error
    bool help = false;
    bool version = false;
    std::filesystem::path assets;  // the asset tree; the one beside the launcher by default
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

// `args` without the program name.
ParsedOptions parseOptions(std::span<const std::string_view> args,
                           const std::filesystem::path& defaultAssets);

std::string usageText(std::string_view program);

// Writes `text` (the help, the version) to `out` and flushes it. The exit status: 0, or 1 with a
// line on standard error when it could not be written (a full disk, a closed pipe), so that a
// script never takes a lost text for a good one.
int writeOutput(std::FILE* out, std::string_view text);

// The asset tree to read without --assets: the first of `candidates`, each relative to the
// launcher's folder, that is a directory; the first candidate when none is (so the error names
// where an installed tree belongs). Relative to the launcher, an installed copy works wherever
// its prefix is moved.
std::filesystem::path findDefaultAssets(const std::filesystem::path& folder,
                                        std::span<const std::string_view> candidates);

// The launcher's own file where /proc is not mounted (a chroot, say) and SDL cannot tell its
// folder: `argv0` as the shell found it, a path when it has a slash, else the first executable
// of that name in `searchPath` (the PATH variable). Empty when it cannot be found.
std::filesystem::path findExecutable(std::string_view argv0, std::string_view searchPath);

}  // namespace app
