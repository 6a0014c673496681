/*
 * Runs the volume8-play command line inside the test process: runCommandLine gets its arguments as
 * a list and string streams for input, output and error. Status 0 stands for success, 1 for a tree
 * or script that cannot be used or output that cannot be written, and 2 for bad arguments or a
 * script command that fails. The tests with a broken shell module write a small tree of their own
 * under the temporary directory and remove it at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "player/Cli.h"

namespace playertest {
namespace {

using volume8::runCommandLine;
using volume8::usage;

struct CliCase {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;  // expected exactly, or "" for no check
    std::string err;  // a part of the expected standard error
};

TEST(PlayerCommandLine, OptionsScriptsAndStatuses) {
    const std::string tree = treeDir();
    const std::string script = std::string(VOLUME8_TEST_DATA) + "/scripts/bogus.play";
    // The tree's classes exist only in the tests that register them on a Player of their own:
    // the command line names each of them once.
    const std::string start =
        "load: index.json\n"
        "trace: class test.Shell of symbol Shell is not registered\n"
        "trace: class test.KeepPiece of symbol Piece is not registered\n"
        "trace: class test.CopyOnPress of symbol Item is not registered\n"
        "trace: class test.Exit of symbol Exit is not registered\n"
        "loaded: index.json\n";
    // The first case looks for this text in standard error, while start holds it for standard
    // output, so the complaint has to reach both.
    const std::string unregistered = "class test.Shell of symbol Shell is not registered\n";
    const CliCase cases[] = {
        {{"--assets", tree}, "tick\n", 0, start, unregistered},
        {{"--assets=" + tree, "--seed=5", "-"},
         "tick\nclick shell/nothing\ntick\n",
         2,
         start + "error: no clip shell/nothing\n",
         ""},
        {{"--seed", "5", "--assets", tree, script},
         "",
         2,
         start + "error: line 4: unknown command: bogus 1\n",
         ""},
        {{"--assets", tree, "--", "/no/such/script.play"}, "", 1, "", "cannot read"},
        {{"--assets", "/no/such/tree"}, "", 1, "", "no index.json in /no/such/tree"},
        {{"--bogus"}, "", 2, "", "unknown option --bogus"},
        {{"--seed", "x"}, "", 2, "", "--seed takes a whole number"},
        {{"--seed", "-1"}, "", 2, "", "--seed takes a whole number"},
        {{"--assets"}, "", 2, "", "--assets needs a value"},
        {{"one", "two"}, "", 2, "", "only one SCRIPT"},
    };
    for (const CliCase& c : cases) {
        // All cases share one test body, so a failure needs the arguments to show which case it
        // belongs to.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::istringstream in(c.input);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCommandLine(c.args, in, out, err), c.status);
        if (!c.out.empty()) {
            EXPECT_EQ(out.str(), c.out);
        }
        // An empty err is found in any text, so such a case passes here whatever was written to
        // standard error.
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
}

// Like a missing shell module: status 1 before any command, the file and the fault named.
TEST(PlayerCommandLine, AMalformedShellModuleFailsTheStartNamingTheFileAndTheFault) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const std::filesystem::path tree = std::filesystem::temp_directory_path() /
                                       ("volume8-play-malformed-" + std::to_string(getpid()));
    std::filesystem::create_directories(tree);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the command line reads it. The JSON breaks off where a value is due.
    std::ofstream(tree / "index.json") << "{\"format\": ";
    std::istringstream in("tick\nclick shell/btn0\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCommandLine({"--assets", tree.string()}, in, out, err), 1);
    // The input holds two commands, and empty output shows that neither got as far as printing,
    // nor did the load.
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("volume8-play: the shell module " + (tree / "index.json").string() +
                             " is malformed: line 1, column"),
              std::string::npos)
        << err.str();
    std::filesystem::remove_all(tree);
}

// A shell whose root names no class would start nothing.
TEST(PlayerCommandLine, AShellModuleNamingNoClassFailsTheStartWithOneLine) {
    const std::filesystem::path tree = std::filesystem::temp_directory_path() /
                                       ("volume8-play-classless-" + std::to_string(getpid()));
    std::filesystem::create_directories(tree);
    // Well-formed JSON this time: the root symbol R exists but is an empty object, so only the
    // class is lacking.
    std::ofstream(tree / "index.json")
        << R"({"format": "volume8-module", "version": 1, "root": "R", "symbols": {"R": {}}})";
    std::istringstream in("tick\nclick shell/btn0\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCommandLine({"--assets", tree.string()}, in, out, err), 1);
    EXPECT_EQ(out.str(), "");
    // Compared whole, unlike the malformed case, so a second line of complaint would fail the
    // test.
    EXPECT_EQ(err.str(), "volume8-play: the shell module " + (tree / "index.json").string() +
                             " names no class for its root\n");
    std::filesystem::remove_all(tree);
}

TEST(PlayerCommandLine, HelpPrintsTheUsage) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // Help comes before any look at the tree: /ignored need not exist for status 0.
    EXPECT_EQ(runCommandLine({"--assets", "/ignored", "--help"}, in, out, err), 0);
    EXPECT_EQ(out.str().rfind("Usage: volume8-play [--assets DIR] [--seed N] [SCRIPT]\n", 0), 0u);
    EXPECT_EQ(out.str(), usage());
    EXPECT_TRUE(err.str().empty());
}

TEST(PlayerCommandLine, AHelpThatCannotBeWrittenFails) {
    std::istringstream in;
    std::ostringstream out;
    // With badbit set every write to out fails, so the command line can notice only by checking
    // the stream's state.
    out.setstate(std::ios::badbit);  // as a stream on a full disk ends up
    std::ostringstream err;
    EXPECT_EQ(runCommandLine({"--help"}, in, out, err), 1);
    EXPECT_EQ(err.str(), "volume8-play: cannot write to standard output\n");
}

}  // namespace
}  // namespace playertest
