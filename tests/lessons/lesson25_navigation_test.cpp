// The chain of every screen of lesson 25.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// game1a, game4a and game8 are reached by no button: lesson25_test.cpp opens them.
const std::vector<ChainRow> kRows = Then(
    {
        {25, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {25,
         "tanmi1",
         "TanMi1",
         true,
         "tanmi2",
         "",
         true,
         {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
        {25,
         "tanmi2",
         "TanMi2",
         false,
         "",
         "tanmi1",
         false,
         {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
        {25, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    GameChain(25, 7, {1, 2}));

class Lesson25Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson25Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson25, Lesson25Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
