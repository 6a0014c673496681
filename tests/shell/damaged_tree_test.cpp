// A damaged asset tree names each fault once where the person who installed it sees it (the
// player's diagnostics, the launcher's standard error), with the trace off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "TestScreen.h"
#include "player/Player.h"

namespace shelltest {
namespace {

// Runs one script against a differently damaged asset tree per case and checks that a single
// report comes out, in the player's report list and on its diagnostics stream alike. A table pairs
// a damage function with the start of the expected report; the loop builds a tree, damages it,
// starts a player on it and visits the menu and the screen twice. The trailing slash of this
// folder matters, because file names are appended to it directly.
const std::string kLesson = "Volume8/lession12/";

TEST(DamagedTree, EachFaultOfAMenuOrScreenIsReportedOnceWithoutTheTrace) {
    struct Case {
        const char* what;
        std::function<void(const Fixture&)> damage;
        std::string report;  // the start of the one report
    };
    const Case cases[] = {
        {"truncated screen", [](const Fixture& fx) { fx.touch(kLesson + "baobao.json"); },
         "malformed module " + kLesson + "baobao.json: line 1"},
        {"screen lacking a placed clip",
         [](const Fixture& fx) {
             fx.writeScreen("baobao", {"btnIntro", "btnCheck"});
         },
         "test.baobao: missing clip btnReturn"},
        {"screen root naming no class",
         [](const Fixture& fx) {
             fx.write(kLesson + "baobao.json", Fixture::Screen("", Fixture::StandardButtons()));
         },
         "screen module " + kLesson + "baobao.json: its root names no class"},
        {"screen class not registered",
         [](const Fixture& fx) {
             fx.write(kLesson + "baobao.json",
                      Fixture::Screen("test.forgotten", Fixture::StandardButtons()));
         },
         "class test.forgotten of symbol "},
        {"menu lacking a placed clip",
         [](const Fixture& fx) {
             rt::ModuleData menu = Fixture::Menu();
             // Thins out the root symbol's own placements and leaves the symbol table alone, so
             // the module still parses and the fault shows up when the menu looks for its clip.
             std::erase_if(menu.symbols.at(menu.root).children,
                           [](const rt::Placement& p) { return p.name == "btnBack"; });
             fx.write(kLesson + "caidan.json", menu);
         },
         "caidan: missing clip btnBack"},
        {"menu sound linked from outside the tree",
         [](const Fixture& fx) {
             // The real file has to go first: create_symlink throws when the path already exists.
             fx.remove(kLesson + "Sounds/Caidan_Intro.mp3");
             std::filesystem::create_symlink("/etc/passwd",
                                             fx.root() / (kLesson + "Sounds/Caidan_Intro.mp3"));
         },
         "refused path " + kLesson + "Sounds/Caidan_Intro.mp3: outside the asset root"},
        {"oversized menu sound",
         [](const Fixture& fx) {
             // Sparse: costs no disk.
             std::filesystem::resize_file(fx.root() / (kLesson + "Sounds/Caidan_Intro.mp3"),
                                          std::uintmax_t{4} << 30);
         },
         "cannot play sound " + kLesson + "Sounds/Caidan_Intro.mp3: file larger than 8 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A tree per case, so that one case's damage cannot add a report to the next.
        Fixture fx;
        c.damage(fx);
        std::ostringstream diagnostics;
        // The stream is declared before the player and is therefore destroyed after it, which
        // keeps the pointer valid for the player's whole life.
        volume8::Player player({.assets = fx.root(),
                                .seed = std::nullopt,
                                .out = nullptr,
                                .diagnostics = &diagnostics});
        TestScreen::Register(player.runtime().classes());
        player.start();
        player.runtime().setTracing(false);
        // The menu and the screen twice: still one report each.
        const auto result = player.run(
            "click shell/btn11\ntick\nclick menu/a4\ntick\nclick shell/btn11\ntick\nclick menu/a4\n"
            "tick");
        // The menu is checked by its finished load, the screen by its request, since a truncated
        // screen is requested but cannot be built. A count of 2 proves that both visits took
        // place, without which a single report would mean little.
        for (const std::string& line :
             {"loaded: " + kLesson + "caidan.json", "load: " + kLesson + "baobao.json"}) {
            EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), line), 2) << line;
        }
        EXPECT_EQ(player.reports().size(), 1u) << diagnostics.str();
        // The checks below index the first report; skipping them here lets the remaining cases
        // run.
        if (player.reports().size() != 1) {
            continue;
        }
        // rfind with position 0 can match only at the start, so this is a prefix test and the rest
        // of the report stays free.
        EXPECT_EQ(player.reports()[0].rfind(c.report, 0), 0u) << player.reports()[0];
        EXPECT_EQ(diagnostics.str(), player.reports()[0] + "\n");
    }
}

}  // namespace
}  // namespace shelltest
