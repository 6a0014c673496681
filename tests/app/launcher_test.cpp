/*
 * Runs the built launcher as a child process and judges it by its exit status and what it prints.
 * launch assembles a shell command, sends both output streams to temporary files and returns their
 * text in an Outcome. The fixture gives each test an empty asset tree, where the test puts the
 * index.json that the launcher is to accept or refuse. The child gets no display by default, so a
 * start that reaches the window fails there, and the error text shows how far it came.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays apart from real exit codes, which run from 0 to 255; launch also uses -1 when the
    // command did not end by exiting.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the launcher with `args` (shell words) and `env` before it; no display unless given.
Outcome launch(const std::string& args, const std::string& env = "") {
    // The counter keeps the file names of one process apart, and the process id those of several
    // processes.
    static int n = 0;
    const fs::path dir = fs::temp_directory_path();
    const std::string base =
        "volume8-launch-" + std::to_string(getpid()) + "-" + std::to_string(n++);
    const fs::path out = dir / (base + ".out");
    const fs::path err = dir / (base + ".err");
    // `env` is pasted in after the default driver, so it can add variables or hold a nested "env
    // -u" that takes the driver away again. Both parameters go in unquoted: they may hold several
    // words, and paths in them need quotes of their own. Input comes from /dev/null, so the child
    // cannot wait for typing.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + env + " '" +
                            std::string(VOLUME8_LAUNCHER) + "' " + args + " >'" + out.string() +
                            "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(cmd.c_str());
    Outcome run;
    // std::system returns a wait status and not the exit code: on Linux an exit with 2 arrives as
    // 512.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    run.out = slurp(out);
    run.err = slurp(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

// One folder, named by process id, serves the tests in turn. It is cleared before each test as
// well as after it, so a tree left by a run that was cut short does no harm.
class Launcher : public ::testing::Test {
  protected:
    void SetUp() override {
        tree = fs::temp_directory_path() / ("volume8-tree-" + std::to_string(getpid()));
        fs::remove_all(tree);
        fs::create_directories(tree);
    }
    void TearDown() override { fs::remove_all(tree); }
    void writeShell(const std::string& text) { std::ofstream(tree / "index.json") << text; }
    // The quotes are for the shell that launch runs, in case the temporary folder's path has
    // spaces.
    std::string assets() const { return "--assets '" + tree.string() + "'"; }
    fs::path tree;
};

TEST_F(Launcher, HelpAndVersionNeedNoWindow) {
    const Outcome help = launch("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--windowed"), std::string::npos);
    const Outcome version = launch("--version");
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(version.out.rfind("volume8 ", 0), 0u) << version.out;
}

TEST_F(Launcher, HelpAndVersionFailWhenTheirTextIsLost) {
    for (const char* option : {"--help", "--version"}) {
        // launch always sends the output to a file of its own, so the command is built here to
        // send it to /dev/full, where writing fails.
        const std::string cmd =
            "'" + std::string(VOLUME8_LAUNCHER) + "' " + option + " >/dev/full 2>/dev/null";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << option;
    }
}

// SDL would fall back to a video driver that shows nothing; only one asked for is used.
TEST_F(Launcher, WithoutADisplayItSaysSoInOneLineAndStops) {
    // A shell the launcher would start: its root names the shell's class.
    writeShell(R"({"format": "volume8-module", "version": 1, "root": "R",
                   "symbols": {"R": {"className": "Index"}}})");
    const std::string shellTree = "--windowed " + assets();
    // The nested env removes the x11 driver that launch sets. With a driver asked for, the missing
    // display names would not be reported this way. The dummy audio driver does without a sound
    // device.
    const Outcome unnamed = launch(shellTree, "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(unnamed.status, 1);
    EXPECT_EQ(unnamed.err,
              "volume8: cannot open a window: no display to show the window on (neither DISPLAY "
              "nor WAYLAND_DISPLAY is set)\n");
    // A display that no server answers (XDG_RUNTIME_DIR is set so that the Wayland library
    // SDL tries first keeps quiet about it).
    const Outcome unreachable = launch(
        shellTree, "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy DISPLAY=:9999 XDG_RUNTIME_DIR=" +
                       fs::temp_directory_path().string());
    EXPECT_EQ(unreachable.status, 1);
    EXPECT_NE(unreachable.err.find("volume8: cannot open a window: no display to show the window "
                                   "on (the one that DISPLAY or WAYLAND_DISPLAY names cannot be "
                                   "reached)"),
              std::string::npos)
        << unreachable.err;
}

TEST_F(Launcher, AnUnknownOptionIsRefusedWithTheUsage) {
    const Outcome run = launch("--fullscreen");
    // Status 2 marks a wrong command line, as distinct from the 1 of a start that failed for want
    // of a display.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("unknown option '--fullscreen'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos);
}

// Each broken shell module stops the launcher before it opens a window (there is no display
// here: a launcher that got as far as the window would complain about that instead).
TEST_F(Launcher, ABrokenShellModuleIsNamedAndFailsTheStart) {
    struct Case {
        const char* name;
        const char* shell;  // nullptr: no file
        const char* message;
    };
    // Each message is only a part to be found in the error output. The last two modules have a
    // root symbol that exists, and are refused for the class it lacks or names.
    const Case cases[] = {
        {"missing", nullptr, "index.json is missing"},
        {"not JSON", "{\"format\": ", "is malformed: line 1, column"},
        {"no symbols", R"({"format": "volume8-module", "version": 1, "root": "R"})",
         "is malformed: "},
        {"empty stage",
         R"({"format": "volume8-module", "version": 1, "root": "R", "stage": {"width": 0},
             "symbols": {"R": {}}})",
         "is malformed: /stage/width"},
        {"frame rate too high",
         R"({"format": "volume8-module", "version": 1, "root": "R",
             "stage": {"frameRate": 5000}, "symbols": {"R": {}}})",
         "asks for a frame rate of 5000"},
        // Nothing would start the picker.
        {"no class",
         R"({"format": "volume8-module", "version": 1, "root": "R", "symbols": {"R": {}}})",
         "index.json names no class for its root"},
        {"class not registered",
         R"({"format": "volume8-module", "version": 1, "root": "R",
             "symbols": {"R": {"className": "Nobody"}}})",
         "index.json names the class Nobody, which is not registered"},
    };
    for (const Case& c : cases) {
        // The case before may have left its file, and the missing case needs there to be none.
        fs::remove(tree / "index.json");
        if (c.shell != nullptr) {
            writeShell(c.shell);
        }
        const Outcome run = launch(assets());
        EXPECT_NE(run.status, 0) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        // The word "window" would mean that the launcher had got past the module. The count below
        // holds the complaint to a single line.
        EXPECT_EQ(run.err.find("window"), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ": " << run.err;
    }
}

TEST_F(Launcher, AnOversizedShellModuleIsRefusedByItsSize) {
    writeShell("{");
    // The size is 8 GiB. The braces make the number 64 bits wide before the shift, which would
    // overflow an int. A lone "{" is malformed in any case, so the message about size shows which
    // check refused it.
    fs::resize_file(tree / "index.json", std::uintmax_t{8} << 30);  // sparse: costs no disk
    const Outcome run = launch(assets());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("index.json is malformed: file larger than 32 MiB"), std::string::npos)
        << run.err;
}

TEST_F(Launcher, AShellModuleLinkedFromOutsideTheTreeIsRefusedUnread) {
    fs::remove(tree / "index.json");
    // The target exists on an ordinary system, so the refusal is about where the link leads and
    // not about a missing file.
    fs::create_symlink("/etc/passwd", tree / "index.json");
    const Outcome run = launch(assets());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("refused path index.json: outside the asset root"), std::string::npos)
        << run.err;
    // A complaint about malformed text would mean that the target had been read and parsed.
    EXPECT_EQ(run.err.find("malformed"), std::string::npos) << run.err;
}

TEST_F(Launcher, AMissingAssetTreeIsNamed) {
    const Outcome run = launch("--assets /nonexistent/volume8-tree");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("/nonexistent/volume8-tree is not a directory"), std::string::npos)
        << run.err;
}

TEST_F(Launcher, AWindowThatCannotOpenFailsTheStartWithAMessage) {
    // A shell the launcher would start: its root names the shell's class.
    writeShell(R"({"format": "volume8-module", "version": 1, "root": "R",
                   "symbols": {"R": {"className": "Index"}}})");
    // The x11 driver set by launch stays in force, so the check for unnamed displays does not
    // apply and the failure comes later, from opening the window. Only the start of the message is
    // compared.
    const Outcome run = launch(assets() + " --windowed");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("volume8: cannot open a window: "), std::string::npos) << run.err;
}

}  // namespace
