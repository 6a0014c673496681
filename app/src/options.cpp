/*
 * Handles the launcher's command line: turns arguments into options or an error text, builds the
 * usage text, writes output with a checked result, and locates the executable and the asset tree.
 * The functions share no state and report failure through their return values: an error string, an
 * exit status or a path. The path lookups use the error-code forms of the filesystem calls, so a
 * folder that cannot be read counts as no match instead of throwing.
 */
#include "app/options.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

// Stops at the first bad argument. Options read before it stay set in the result, so error has to
// be looked at before options is relied on.
ParsedOptions parseOptions(std::span<const std::string_view> args,
                           const std::filesystem::path& defaultAssets) {
    ParsedOptions result;
    Options& o = result.options;
    o.assets = defaultAssets;
    bool assetsGiven = false;
    bool optionsDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Tested before any option name, so after "--" even a second "--" or "--trace" is an
        // error.
        if (optionsDone) {
            // The launcher takes no operand, not even one that looks like an option.
            result.error = "unexpected argument '" + std::string(arg) + "'";
            return result;
        }
        if (arg == "--") {
            optionsDone = true;
        } else if (arg == "--windowed") {
            o.windowed = true;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--assets" || arg.starts_with("--assets=")) {
            std::string_view dir;
            if (arg == "--assets") {
                if (i + 1 >= args.size()) {
                    result.error = "--assets needs a directory";
                    return result;
                }
                // The next argument is taken as it stands, even with a leading dash: "--assets
                // --trace" names a directory called "--trace" and leaves tracing off. The
                // increment keeps the loop from reading it again.
                dir = args[++i];
            } else {
                dir = arg.substr(std::string_view("--assets=").size());
            }
            // Catches both "--assets=" and an empty separate argument.
            if (dir.empty()) {
                result.error = "--assets needs a directory";
                return result;
            }
            if (assetsGiven) {
                result.error = "--assets given twice";
                return result;
            }
            assetsGiven = true;
            o.assets = std::filesystem::path(dir);
        } else if (arg.starts_with("-")) {
            result.error = "unknown option '" + std::string(arg) + "'";
            return result;
        } else {
            result.error = "unexpected argument '" + std::string(arg) + "'";
            return result;
        }
    }
    return result;
}

std::string usageText(std::string_view program) {
    std::string text = "Usage: ";
    text += program;
    text +=
        " [--windowed] [--assets DIR] [--trace]\n"
        "\n"
        "Starts volume 8 of the early-mathematics course.\n"
        "\n"
        "  --windowed     stay in a window instead of switching to full screen\n"
        "  --assets DIR   read the asset tree from DIR (default: the tree installed with the\n"
        "                 launcher, or the build's placeholder tree when run from the build)\n"
        "  --trace        write the debug trace to standard error\n"
        "  --help         show this help and exit\n"
        "  --version      show the version and exit\n"
        "  --             end the options\n"
        "\n"
        "Keys:\n"
        "  F11            switch between full screen and a window\n"
        "  Ctrl+Q         quit, as the Exit button does\n"
        "No other key does anything, Escape included: a child who presses keys at random\n"
        "quits nothing and leaves no lesson.\n";
    return text;
}

int writeOutput(std::FILE* out, std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // A short text may only reach stdio's buffer in fwrite, so a full disk can first show up in
    // the flush.
    if (written && std::fflush(out) == 0 && std::ferror(out) == 0) {
        return 0;
    }
    std::fprintf(stderr, "volume8: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

// The first candidate that is a directory wins, so their order is their priority. If none is, the
// first is returned anyway and need not exist; no candidates give an empty path.
std::filesystem::path findDefaultAssets(const std::filesystem::path& folder,
                                        std::span<const std::string_view> candidates) {
    std::error_code error;
    for (const std::string_view candidate : candidates) {
        // Normalized as text only, without following links: "/opt/app/bin" with "../share" gives
        // "/opt/app/share".
        const std::filesystem::path tree = (folder / candidate).lexically_normal();
        if (std::filesystem::is_directory(tree, error)) {
            return tree;
        }
    }
    return candidates.empty() ? std::filesystem::path()
                              : (folder / candidates.front()).lexically_normal();
}

std::filesystem::path findExecutable(std::string_view argv0, std::string_view searchPath) {
    std::error_code error;
    // A name with a slash is a path already, so it is made absolute without a search or a check
    // that it exists.
    if (argv0.find('/') != std::string_view::npos) {
        return std::filesystem::absolute(argv0, error);
    }
    // An empty name skips the search and gives an empty path. "/usr/bin::/bin" tries "/usr/bin",
    // "." and "/bin" in turn.
    while (!argv0.empty()) {
        const std::size_t colon = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, colon);
        // An empty entry is the current folder.
        const std::filesystem::path file =
            std::filesystem::path(folder.empty() ? "." : folder) / std::filesystem::path(argv0);
        // Directories can carry execute permission too, hence the test for a regular file.
        if (std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0) {
            return std::filesystem::absolute(file, error);
        }
        if (colon == std::string_view::npos) {
            break;
        }
        searchPath.remove_prefix(colon + 1);
    }
    return {};
}

}  // namespace app
