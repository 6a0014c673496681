// The chain of every screen of lesson 3 (tanmi1 places btnIntro without wiring it: its check
// is in lesson03_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {3, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {3,
         "tanmi2",
         "TanMi2",
         false,
         "",
         "tanmi1",
         false,
         {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
        {3, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    GameChain(3, 6),
});

class Lesson03Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson03Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson03, Lesson03Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

// tanmi1: label, title, logo, Next, and the standard buttons it places.
TEST_F(Lesson03Navigation, Tanmi1SitsInItsChain) {
    LessonPlay play(3);
    ASSERT_TRUE(play.Open("tanmi1")) << Join(play.Since());
    EXPECT_TRUE(Has(play.Since(), "sound: " + play.Folder() + "../Shared/Sounds/TanMi_Title.mp3"))
        << Join(play.Since());
    EXPECT_TRUE(play.Player().find("shell/mcLogo")->visible());
    for (const char* name : {"btnIntro", "btnReturn", "btnRestart", "btnNext"}) {
        EXPECT_TRUE(play.Clip(name)) << name;
    }
    for (const char* name : {"btnCheck", "btnPrev"}) {
        EXPECT_FALSE(play.Clip(name)) << name;
    }
    EXPECT_TRUE(
        Has(play.Run("click screen/btnNext\ntick"), "loaded: " + play.Folder() + "tanmi2.json"));
}

}  // namespace
}  // namespace lessontest
