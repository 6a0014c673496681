// The chain of every screen of lesson 24.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {24, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {24, "tanmi1", "TanMi1", true, "tanmi2", "", true, GameButtons({"btnNext"})},
        {24,
         "tanmi2",
         "TanMi2",
         false,
         "",
         "tanmi1",
         false,
         {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
        {24, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    GameChain(24, 7),
});

class Lesson24Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson24Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson24, Lesson24Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
