#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PlayerFixture.h"

namespace playertest {
namespace {

using Lines = std::vector<std::string>;

TEST(PlayerOutput, StartLoadsTheShellThroughALoaderOnTheStage) {
    auto player = makePlayer();
    EXPECT_EQ(player->lines(), (Lines{"load: index.json", "loaded: index.json",
                                      "trace: shell init on stage", "fullscreen"}));
    ASSERT_NE(player->shell(), nullptr);
    EXPECT_TRUE(player->shell()->onStage());
    EXPECT_EQ(player->find("shell"), player->shell());
    EXPECT_EQ(player->runtime().stageInfo().frameRate, 12);
}

TEST(PlayerOutput, StartIsPartOfTheFirstRun) {
    Player::Options options;
    options.assets = treeDir();
    Player player(options);
    EXPECT_FALSE(player.started());
    auto result = player.run("tick");
    EXPECT_EQ(result.status, Player::kOk);
    EXPECT_EQ(
        result.lines,
        (Lines{"load: index.json", "trace: class test.Shell of symbol Shell is not registered",
               "trace: class test.KeepPiece of symbol Piece is not registered",
               "trace: class test.CopyOnPress of symbol Item is not registered",
               "trace: class test.Exit of symbol Exit is not registered", "loaded: index.json"}));
    EXPECT_EQ(player.runtime().tickCount(), 2u);
}

TEST(PlayerOutput, MenuAndScreenRootsFollowWhatIsShown) {
    auto player = makePlayer();
    EXPECT_EQ(player->menu(), nullptr);
    EXPECT_EQ(player->screen(), nullptr);

    auto menuLoader = loadInto(*player, *player->find("shell/lesContainer"), "menu.json");
    ASSERT_NE(player->menu(), nullptr);
    EXPECT_EQ(player->menu(), menuLoader->content());
    EXPECT_NE(player->find("menu/a1"), nullptr);

    // A screen still inside its loader, then taken out into `host` as the lesson menu does.
    auto host = player->find("menu/container/host");
    ASSERT_NE(host, nullptr);
    auto screenLoader = loadInto(*player, *host, "screen.json");
    auto screen = screenLoader->content();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(player->screen(), screen);
    host->removeChildren();
    host->addChild(screen);
    EXPECT_EQ(player->screen(), screen);
    EXPECT_EQ(player->find("screen/panelHost/btn3"),
              screen->childByName("panelHost")->childByName("btn3"));

    // A further screen still loading lies above it and is passed over; so is a lesson menu that
    // never loads.
    auto pending = std::make_shared<rt::Loader>(player->runtime());
    host->addChild(pending);
    pending->load("screen.json");
    EXPECT_EQ(player->screen(), screen);
    auto missing = loadInto(*player, *player->find("shell/lesContainer"), "missing.json");
    EXPECT_EQ(player->menu(), menuLoader->content());
    EXPECT_NE(player->screen(), screen);  // the pending one completed on that tick

    menuLoader->unload();
    EXPECT_EQ(player->menu(), nullptr);
    EXPECT_EQ(player->find("screen/btn0"), nullptr);

    const Lines expected{"load: menu.json",     "loaded: menu.json", "load: screen.json",
                         "loaded: screen.json", "load: screen.json", "load: missing.json",
                         "loaded: screen.json", "unload: menu.json"};
    EXPECT_EQ(Lines(player->lines().begin() + 4, player->lines().end()), expected);
    // The missing module is the runtime's report, not an output line.
    ASSERT_EQ(player->reports().size(), 1u);
    EXPECT_NE(player->reports()[0].find("missing.json"), std::string::npos);
}

TEST(PlayerOutput, SoundsEndCompletesThePlayingSoundsInStartOrder) {
    auto player = makePlayer();
    auto& rt = player->runtime();
    auto a = rt.loadSound("a.mp3")->play();
    auto b = rt.loadSound("b.mp3")->play();
    auto missing = rt.loadSound("missing.mp3")->play();  // silent, never completes
    auto c = rt.loadSound("c.mp3")->play();
    // A completion that starts a sound: the new one plays on; one that stops a sound started
    // later: that one does not complete.
    std::shared_ptr<rt::SoundChannel> again;
    a->addListener(rt::events::kSoundComplete, [&](rt::Event&) {
        again = rt.loadSound("a.mp3")->play();
        c->stop();
    });
    b->stop();

    auto result = player->run("sounds-end");
    EXPECT_EQ(result.status, Player::kOk);
    EXPECT_EQ(Lines(player->lines().begin() + 4, player->lines().end()),
              (Lines{"sound: a.mp3", "sound: b.mp3", "sound: c.mp3", "sound-stop: b.mp3",
                     "sound-end: a.mp3", "sound: a.mp3", "sound-stop: c.mp3"}));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->playing());

    result = player->run("sounds-end\nsounds-end");
    EXPECT_EQ(result.lines, (Lines{"sound-end: a.mp3"}));
    EXPECT_FALSE(again->playing());
    EXPECT_FALSE(missing->playing());
}

// Streamed to an output, a long script keeps no history: the lines and the sounds played are
// not kept, whatever the number of commands, and run(std::string_view) keeps only its own lines.
TEST(PlayerOutput, StreamingKeepsNoHistory) {
    const auto clickPlaysASound = [](Player& player) {
        auto& rt = player.runtime();
        player.find("shell/box")->addListener(rt::events::kClick, [&rt](rt::Event&) {
            rt.trace("box clicked");
            rt.loadSound("a.mp3")->play();
        });
    };
    const std::string once = "click shell/box\nsounds-end\ntick\n";
    const Lines onceLines{"trace: box clicked", "sound: a.mp3", "sound-end: a.mp3"};
    auto repeat = [&](int n) {
        std::string script;
        for (int i = 0; i < n; ++i) {
            script += once;
        }
        return script;
    };

    std::ostringstream out;
    Player::Options options;
    options.out = &out;
    auto streaming = makePlayer(options);
    clickPlaysASound(*streaming);
    out.str("");
    std::istringstream few(repeat(3));
    EXPECT_EQ(streaming->run(few), Player::kOk);
    std::string expected;
    for (int i = 0; i < 3; ++i) {
        for (const std::string& line : onceLines) {
            expected += line + "\n";
        }
    }
    EXPECT_EQ(out.str(), expected);  // everything still goes out

    std::istringstream many(repeat(2000));
    EXPECT_EQ(streaming->run(many), Player::kOk);
    EXPECT_TRUE(streaming->lines().empty());
    EXPECT_TRUE(streaming->sound().played().empty());
    EXPECT_TRUE(streaming->sound().active().empty());
    for (int i = 0; i < 3; ++i) {
        const auto result = streaming->run(once);
        EXPECT_EQ(result.lines, onceLines);
        EXPECT_EQ(streaming->lines(), onceLines);  // the last run's, not all of them
    }

    // Not streamed, everything is kept as before.
    auto keeping = makePlayer();
    clickPlaysASound(*keeping);
    const std::size_t start = keeping->lines().size();
    EXPECT_EQ(keeping->run(repeat(3)).lines.size(), 9u);
    EXPECT_EQ(keeping->run(once).lines, onceLines);
    EXPECT_EQ(keeping->lines().size(), start + 12);
    EXPECT_EQ(keeping->sound().played().size(), 4u);
}

TEST(PlayerOutput, SeedMakesChanceRepeatable) {
    auto draws = [](std::uint64_t seed) {
        Player::Options options;
        options.seed = seed;
        auto player = makePlayer(options);
        return std::vector<double>{player->runtime().random(), player->runtime().random()};
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

}  // namespace
}  // namespace playertest
