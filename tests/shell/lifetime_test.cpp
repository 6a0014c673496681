// A screen or menu that leaves the tree is freed, whatever it still had running: no handler,
// loader or feedback animation may keep it alive (a cycle would leak it on every visit).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Fixture.h"
#include "TestScreen.h"
#include "player/Player.h"

namespace shelltest {
namespace {

struct Road {
    const char* name;
    const char* script;  // after game1 of lesson 12 is shown
    bool menuGoes;
    friend void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }
};

class Lifetime : public ::testing::TestWithParam<Road> {
  protected:
    void SetUp() override {
        volume8::Player::Options options;
        options.assets = fx.root();
        player = std::make_unique<volume8::Player>(options);
        TestScreen::Register(player->runtime().classes());
        player->start();
    }
    void Run(const std::string& script) {
        const auto result = player->run(script);
        std::string all;
        for (const auto& line : result.lines) {
            all += line + "\n";
        }
        ASSERT_EQ(result.status, 0) << all;
    }
    Fixture fx;
    std::unique_ptr<volume8::Player> player;
};

TEST_P(Lifetime, LeftScreenIsFreed) {
    Run("click shell/btn11\ntick\nclick menu/a3\ntick");
    const std::weak_ptr<rt::Clip> screen = player->screen();
    const std::weak_ptr<rt::Clip> menu = player->menu();
    ASSERT_FALSE(screen.expired());
    Run(GetParam().script);
    Run("tick 30");
    EXPECT_TRUE(screen.expired());
    EXPECT_EQ(menu.expired(), GetParam().menuGoes);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, Lifetime,
    ::testing::Values(
        Road{"NextDuringPraise", "click screen/btnCheck\ntick\nclick screen/btnNext\ntick", false},
        Road{"ReturnWhileFeedbackLoads",
             "click screen/btnCheck\nclick screen/btnReturn\ntick\n"
             "click menu/a1\ntick",
             false},
        Road{"HomeWithAScreenLoadPending",
             "click screen/btnNext\nclick screen/btnNext\nclick menu/btnBack\ntick", true},
        Road{"HomeAfterReturn",
             "click screen/btnCheck\nclick screen/btnReturn\n"
             "click menu/btnBack\ntick\nclick shell/btn10\ntick",
             true}),
    [](const auto& road) { return std::string(road.param.name); });

}  // namespace
}  // namespace shelltest
