#pragma once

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
    std::filesystem::path assets;  // the asset tree; the build's placeholder tree by default
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

// `args` without the program name.
ParsedOptions parseOptions(std::span<const std::string_view> args,
                           const std::filesystem::path& defaultAssets);

std::string usageText(std::string_view program);

}  // namespace app
