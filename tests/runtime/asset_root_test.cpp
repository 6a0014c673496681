/*
 * Builds a throwaway asset tree on disk, plants symlinks or oversized files in it, and asks a
 * runtime rooted there for modules and sounds. Results are read from what the calls return, from
 * the recording sound backend and from the host, whose traces list refused attempts while its
 * reports name a given problem once. The folder outside the tree holds real copies of assets, so a
 * refusal there cannot be put down to a missing or broken file. Each test declares its TempTree
 * before any World, so the files outlast the runtime using them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;
using runtimetest::World;

const fs::path kAssets = fs::path(VOLUME8_TEST_DATA) / "loader/assets";

// A temporary asset tree (a copy of the loader's test tree) beside a folder outside it, removed
// at the end.
struct TempTree {
    // The process id and the test name keep test processes running side by side out of each
    // other's directories.
    fs::path base =
        fs::temp_directory_path() / ("volume8-asset-root-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Initialised from base, so base has to stay declared above root and outside.
    fs::path root = base / "assets";
    fs::path outside = base / "outside";

    TempTree() {
        // Clears what an interrupted run with the same process id and test name may have left
        // behind.
        fs::remove_all(base);
        // Also creates base itself, which has to exist before the recursive copy below can create
        // root inside it.
        fs::create_directories(outside / "lession3");
        fs::copy(kAssets, root, fs::copy_options::recursive);
        fs::copy_file(kAssets / "Volume8/screen.json", outside / "screen.json");
        fs::copy_file(kAssets / "Volume8/screen.json", outside / "lession3/game1.json");
        fs::copy_file(kAssets / "Volume8/Sounds/beep.mp3", outside / "lession3/title.mp3");
    }
    ~TempTree() {
        // The error_code overload keeps a failed clean-up from throwing out of the destructor,
        // which would end the process.
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    // A copy would delete the same directory a second time, possibly while the first object still
    // uses it.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // The target is stored as given, so a relative one is resolved from the directory that holds
    // the link, not from the working directory.
    void link(const fs::path& target, const fs::path& inTree) const {
        fs::create_symlink(target, root / inTree);
    }
};

std::string refused(const std::string& url) {
    return "refused path " + url + ": outside the asset root";
}

TEST(AssetRoot, SymlinksOutOfTheTreeAreRefused) {
    TempTree tree;
    tree.link("/etc/passwd", "Volume8/passwd.json");
    tree.link(tree.outside / "screen.json", "Volume8/elsewhere.json");
    // Links a whole directory, so the escape lies in the middle of the URL. Below it even
    // nothing.json, which does not exist, is expected to be refused rather than reported as
    // missing.
    tree.link(tree.outside / "lession3", "Volume8/lession3");
    // From root/Volume8, the first ".." leads to root and the second to base, so this reaches
    // base/outside/screen.json.
    tree.link("../../outside/screen.json", "Volume8/relative.json");
    tree.link(tree.outside / "missing.json", "Volume8/dangling.json");
    for (const std::string url :
         {"Volume8/passwd.json", "Volume8/elsewhere.json", "Volume8/lession3/game1.json",
          "Volume8/lession3/nothing.json", "Volume8/relative.json"}) {
        // A fresh World for each URL, so the host's records hold nothing from the previous one.
        World w(tree.root);
        // The URL is requested twice, through a Loader that works over ticks and through the
        // immediate call below. That is why two traces but a single report are expected.
        auto loader = std::make_shared<rt::Loader>(w.runtime);
        w.runtime.stage().addChild(loader);
        loader->load(url);
        for (int i = 0; i < 3; ++i) {
            w.runtime.tick();
        }
        EXPECT_FALSE(loader->loaded()) << url;
        EXPECT_EQ(w.runtime.loadModuleNow(url), nullptr) << url;
        // Refused before it is opened: no parse error echoes what the file holds.
        EXPECT_EQ(w.host.traces, (std::vector<std::string>{refused(url), refused(url)})) << url;
        // A damaged tree: reported once, where whoever installed it sees it.
        EXPECT_EQ(w.host.reports, std::vector<std::string>{refused(url)}) << url;
    }
    // A dangling link leads nowhere: nothing is opened and it is missing like any other file.
    World w(tree.root);
    EXPECT_EQ(w.runtime.loadModuleNow("Volume8/dangling.json"), nullptr);
    EXPECT_EQ(w.host.reports, std::vector<std::string>{"cannot open module Volume8/dangling.json"});
}

TEST(AssetRoot, SymlinksThatStayInsideLoad) {
    TempTree tree;
    tree.link("screen.json", "Volume8/alias.json");
    // A second name for the whole directory, so alias.json is reachable through it as well.
    tree.link(tree.root / "Volume8", "Volume9");
    const fs::path linkedRoot = tree.base / "linked-assets";
    // The root itself may be a link. The last case below crosses three: the root, Volume9 and
    // alias.json.
    fs::create_symlink(tree.root, linkedRoot);
    for (const auto& [root, url] :
         std::vector<std::pair<fs::path, std::string>>{{tree.root, "Volume8/alias.json"},
                                                       {tree.root, "Volume9/screen.json"},
                                                       {linkedRoot, "Volume8/screen.json"},
                                                       {linkedRoot, "Volume9/alias.json"}}) {
        World w(root);
        EXPECT_NE(w.runtime.loadModuleNow(url), nullptr) << root << " " << url;
        // Tracing is on in World and other lines may appear, so only refusals are ruled out.
        for (const std::string& line : w.host.traces) {
            EXPECT_EQ(line.find("refused path"), std::string::npos) << url << ": " << line;
        }
    }
}

TEST(AssetRoot, SoundsThroughSymlinksOutOfTheTreeAreSilent) {
    TempTree tree;
    tree.link(tree.outside / "lession3", "Volume8/lession3");
    tree.link(tree.outside / "lession3/title.mp3", "Volume8/Sounds/title.mp3");
    tree.link("beep.mp3", "Volume8/Sounds/alias.mp3");
    World w(tree.root);
    // A refused sound still yields a channel that can be asked for its state; it just is not
    // playing.
    for (const std::string url : {"Volume8/lession3/title.mp3", "Volume8/Sounds/title.mp3"}) {
        EXPECT_FALSE(w.runtime.loadSound(url)->play()->playing()) << url;
    }
    EXPECT_TRUE(w.sound.played().empty());
    EXPECT_EQ(w.host.traces, (std::vector<std::string>{refused("Volume8/lession3/title.mp3"),
                                                       refused("Volume8/Sounds/title.mp3")}));
    // A damaged tree: reported once each, where whoever installed it sees it.
    EXPECT_FALSE(w.runtime.loadSound("Volume8/Sounds/title.mp3")->play()->playing());
    // The third attempt, on a URL already reported, adds no third entry.
    EXPECT_EQ(w.host.reports, (std::vector<std::string>{refused("Volume8/lession3/title.mp3"),
                                                        refused("Volume8/Sounds/title.mp3")}));
    EXPECT_TRUE(w.runtime.loadSound("Volume8/Sounds/alias.mp3")->play()->playing());
}

TEST(AssetRoot, AnOversizedSoundIsRefusedByItsSizeWithoutReadingIt) {
    TempTree tree;
    const fs::path huge = tree.root / "Volume8/Sounds/huge.mp3";
    fs::copy_file(kAssets / "Volume8/Sounds/beep.mp3", huge);
    // Growing the copy keeps the real sound data at its start, so its size is the only thing that
    // changed.
    fs::resize_file(huge, std::uintmax_t{4} << 30);  // sparse: costs no disk
    World w(tree.root);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(w.runtime.loadSound("Volume8/Sounds/huge.mp3")->play()->playing());
    }
    EXPECT_TRUE(w.sound.played().empty());  // never handed to the sound output
    EXPECT_EQ(w.host.reports, std::vector<std::string>{"cannot play sound Volume8/Sounds/huge.mp3: "
                                                       "file larger than 8 MiB"});

    // At the limit, it is played.
    fs::resize_file(huge, std::uintmax_t{8} << 20);
    // Exactly 8 MiB is still accepted. This World has refused the same URL twice, so the earlier
    // refusal must not stick to it.
    EXPECT_TRUE(w.runtime.loadSound("Volume8/Sounds/huge.mp3")->play()->playing());
    EXPECT_EQ(w.sound.played().size(), 1u);
}

// Peak resident memory of the process, which Linux gives in KiB. A peak does not fall when memory
// is freed, so a large buffer that was released again would still show in the difference.
long maxResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(AssetRoot, AnOversizedModuleIsRefusedByItsSizeWithoutReadingIt) {
    TempTree tree;
    const fs::path huge = tree.root / "Volume8/huge.json";
    { std::ofstream(huge) << "{"; }
    fs::resize_file(huge, std::uintmax_t{4} << 30);  // sparse: costs no disk
    const long before = maxResidentKiB();
    const rt::ModuleFile read = rt::readModuleFile(huge);
    // Opened but without a module: this tells an oversized file from one that cannot be opened,
    // and the runtime accordingly traces it as malformed.
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.parsed.module, nullptr);
    EXPECT_EQ(read.parsed.error, "file larger than 32 MiB");
    // 64 * 1024 KiB is 64 MiB, twice the size limit but far below the 4 GiB file.
    EXPECT_LT(maxResidentKiB() - before, 64 * 1024);  // nothing of the 4 GiB was held

    World w(tree.root);
    EXPECT_EQ(w.runtime.loadModuleNow("Volume8/huge.json"), nullptr);
    EXPECT_EQ(w.host.traces, std::vector<std::string>{
                                 "malformed module Volume8/huge.json: file larger than 32 MiB"});

    // Just under the limit, the file is read (and here rejected for what it holds).
    fs::resize_file(huge, (std::uintmax_t{32} << 20) - 1);
    const rt::ModuleFile under = rt::readModuleFile(huge);
    EXPECT_TRUE(under.opened);
    // The content is "{" followed by zero bytes, so parsing fails too; only the size message is
    // ruled out and the parser's wording is left open.
    EXPECT_NE(under.parsed.error, "file larger than 32 MiB");
}

}  // namespace
