// artgen: builds placeholder art from descriptions (docs/placeholder-art.md).
//
//   artgen --out DIR [--cache DIR] [--stamp FILE] [--depfile FILE] [--jobs N] [--no-sound] FILE...
//
// Modules are written under DIR (only when their text changed, so timestamps stay put);
// narration is spoken with espeak-ng and encoded with lame, in parallel, through a cache keyed
// by the words and the voice, so an unchanged line is never spoken again. The stamp lists what
// a run wrote: files that an earlier run wrote and this one no longer makes are removed.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "artgen/generator.h"

// Turns the command line into an Options and makes one pass over the named descriptions. runAll
// generates results for the whole list and checks them for clashing output paths before it writes
// anything, so a bad description leaves earlier output untouched. It then writes the modules, has
// speakAll's worker threads voice the narration through speak and run, and ends with the stamp and
// the depfile. A sound failure returns before those last two, so the old stamp stays in place for
// the next run. Worker failures travel as strings, other failures in runAll as exceptions that
// main turns into exit code 1.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path out;
    fs::path cache;
    // Empty means no stamp: nothing stale is removed and no list is written.
    fs::path stamp;
    fs::path depfile;
    // Zero lets speakAll choose by the number of hardware threads.
    unsigned jobs = 0;
    bool sound = true;
    std::vector<std::string> files;
};

void usage(std::ostream& os) {
    os << "usage: artgen --out DIR [--cache DIR] [--stamp FILE] [--depfile FILE] [--jobs N]\n"
          "              [--no-sound] FILE...\n";
}

// Writes `text` to `path` unless it already holds exactly that.
void writeIfChanged(const fs::path& path, const std::string& text) {
    if (auto old = artgen::readFile(path.string()); old && *old == text) {
        return;
    }
    fs::create_directories(path.parent_path());
    // The text goes to a sibling file first, so a reader of `path` does not meet a half-written
    // one; being in the same directory keeps the rename within one filesystem.
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream os(tmp, std::ios::binary);
        os << text;
        if (!os) {
            throw artgen::Error("artgen: cannot write " + tmp.string());
        }
    }
    // The block above has closed the stream by now, so buffered bytes are flushed before the file
    // takes its final name.
    fs::rename(tmp, path);
}

// 64-bit FNV-1a; the multiplication is meant to wrap. The result names cache files, so it must
// stay the same from run to run, which std::hash does not promise.
std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Runs a program with arguments, no shell. Returns an error message, empty on success.
std::string run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    // The pointers borrow from `argv`, which outlives the spawn, and the list must end in a null.
    args.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout is discarded; stderr is inherited, so the program's own complaints still reach
    // the user.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The spawn call returns its error number instead of setting errno, hence strerror(rc) below.
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return "cannot run " + argv[0] + ": " + std::strerror(rc);
    }
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so EINTR just waits again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return "lost " + argv[0] + ": " + std::strerror(errno);
        }
    }
    // `status` is the raw wait status, not the exit code: on Linux, exit code 1 is reported as
    // 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return argv[0] + " failed (status " + std::to_string(status) + ")";
    }
    return {};
}

// Speaks one line into the cache (if not there yet) and copies it to its place.
std::string speak(const artgen::Narration& n, const Options& opt, unsigned worker) {
    // The fixed espeak-ng and lame options below are not part of the key. Changing them calls for
    // a change in this text too, or recordings made the old way would be reused.
    std::string key = "1|" + n.voice + "|" + std::to_string(n.speed) + "|" +
                      std::to_string(n.pitch) + "|" + n.words;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(key)));
    fs::path cached = opt.cache / (std::string(hex) + ".mp3");
    if (!fs::exists(cached)) {
        // Process id and worker number keep the temporary names apart when two threads or two
        // artgen runs speak the same words at once.
        std::string tag =
            std::string(hex) + "." + std::to_string(::getpid()) + "." + std::to_string(worker);
        fs::path wav = opt.cache / (tag + ".wav");
        fs::path mp3 = opt.cache / (tag + ".mp3");
        // A leading '-' would read as an option.
        std::string words = n.words.front() == '-' ? " " + n.words : n.words;
        std::string err = run({"espeak-ng", "-v", n.voice, "-s", std::to_string(n.speed), "-p",
                               std::to_string(n.pitch), "-w", wav.string(), words});
        if (err.empty()) {
            err = run({"lame", "--quiet", "-m", "m", "-b", "32", wav.string(), mp3.string()});
        }
        // Cleanup uses the error_code overload so that a missing file does not throw and hide
        // `err`.
        std::error_code ec;
        fs::remove(wav, ec);
        if (!err.empty()) {
            fs::remove(mp3, ec);
            return n.origin + ": " + err;
        }
        // The final name appears only after both programs succeeded, so the exists() test above
        // does not take a partial recording for a finished one.
        fs::rename(mp3, cached);
    }
    auto data = artgen::readFile(cached.string());
    if (!data) {
        return n.origin + ": cannot read " + cached.string();
    }
    writeIfChanged(opt.out / n.path, *data);
    return {};
}

// Speaks every line on a few threads; returns the first error in line order, empty if none.
std::string speakAll(const std::vector<artgen::Narration>& sounds, const Options& opt) {
    // One slot per line, sized up front: a worker writes just the slots whose index it drew, so no
    // lock is needed.
    std::vector<std::string> errors(sounds.size());
    std::atomic<std::size_t> next{0};
    unsigned workers = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
    workers = std::min<unsigned>(workers, static_cast<unsigned>(sounds.size()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&, w] {
            // The atomic increment hands out each index once. A failed line does not stop the
            // others, whose recordings stay in the cache for the next run.
            for (std::size_t i = next++; i < sounds.size(); i = next++) {
                // An exception escaping a thread function would end the whole process through
                // std::terminate.
                try {
                    errors[i] = speak(sounds[i], opt, w);
                } catch (const std::exception& e) {
                    errors[i] = sounds[i].origin + ": " + e.what();
                }
            }
        });
    }
    for (auto& t : pool) {
        t.join();
    }
    for (const auto& e : errors) {
        if (!e.empty()) {
            return e;
        }
    }
    return {};
}

std::string depEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

int runAll(const Options& opt) {
    std::vector<artgen::Result> results;
    std::set<std::string> outputs;
    for (const auto& file : opt.files) {
        results.push_back(artgen::generate(file));
        const auto& r = results.back();
        for (const auto& m : r.modules) {
            // One set covers modules and sounds of the whole file list, so clashes between two
            // descriptions are caught as well.
            if (!outputs.insert(m.path).second) {
                throw artgen::Error(m.origin + ": module '" + m.path + "' is made twice");
            }
        }
        for (const auto& s : r.sounds) {
            if (!outputs.insert(s.path).second) {
                throw artgen::Error(s.origin + ": sound '" + s.path + "' is made twice");
            }
        }
    }
    std::vector<artgen::Narration> sounds;
    for (const auto& r : results) {
        for (const auto& m : r.modules) {
            writeIfChanged(opt.out / m.path, rt::writeModule(m.data));
        }
        if (opt.sound) {
            sounds.insert(sounds.end(), r.sounds.begin(), r.sounds.end());
        }
    }
    if (!sounds.empty()) {
        fs::create_directories(opt.cache);
        if (std::string err = speakAll(sounds, opt); !err.empty()) {
            std::cerr << err << "\n";
            return 1;
        }
    }
    if (!opt.stamp.empty()) {
        // Remove what the previous run of these descriptions made and this one did not.
        if (auto old = artgen::readFile(opt.stamp.string())) {
            std::istringstream ss(*old);
            std::string line;
            while (std::getline(ss, line)) {
                // `outputs` holds sound paths even with --no-sound, so such a run does not delete
                // recordings made earlier. Entries with '..' are left alone because they could
                // point above the output directory.
                if (!line.empty() && !outputs.count(line) && line.find("..") == std::string::npos) {
                    std::error_code ec;
                    fs::remove(opt.out / line, ec);
                }
            }
        }
        fs::create_directories(opt.stamp.parent_path());
        // Unlike the outputs, the stamp is rewritten even when its text is the same, so its
        // timestamp moves with each run that gets this far.
        std::ofstream os(opt.stamp, std::ios::binary | std::ios::trunc);
        for (const auto& o : outputs) {
            // With --no-sound the sound paths were gathered but not written, so they are kept out
            // of the list.
            if (opt.sound || o.ends_with(".json")) {
                os << o << "\n";
            }
        }
    }
    if (!opt.depfile.empty()) {
        std::ostringstream dep;
        // The rule's target is the stamp, or the depfile itself when there is no stamp.
        dep << depEscape(opt.stamp.empty() ? opt.depfile.string() : opt.stamp.string()) << ":";
        for (const auto& r : results) {
            for (const auto& f : r.files) {
                dep << " " << depEscape(fs::absolute(f).string());
            }
        }
        dep << "\n";
        writeIfChanged(opt.depfile, dep.str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own `i`, so the value is not read again as an option or a file.
        // Usage errors exit with 2, failed runs with 1.
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                std::cerr << "artgen: " << a << " needs a value\n";
                std::exit(2);
            }
            return args[++i];
        };
        if (a == "--out") {
            opt.out = value();
        } else if (a == "--cache") {
            opt.cache = value();
        } else if (a == "--stamp") {
            opt.stamp = value();
        } else if (a == "--depfile") {
            opt.depfile = value();
        } else if (a == "--jobs") {
            opt.jobs = static_cast<unsigned>(std::stoul(value()));
        } else if (a == "--no-sound") {
            opt.sound = false;
        } else if (a == "--help") {
            usage(std::cout);
            return 0;
        } else if (a.starts_with("--")) {
            std::cerr << "artgen: unknown option " << a << "\n";
            usage(std::cerr);
            return 2;
        } else {
            opt.files.push_back(a);
        }
    }
    if (opt.out.empty() || opt.files.empty()) {
        usage(std::cerr);
        return 2;
    }
    if (opt.cache.empty()) {
        opt.cache = fs::temp_directory_path() / "artgen-cache";
    }
    try {
        return runAll(opt);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
