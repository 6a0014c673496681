// The chain of every screen of lesson 21.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Then(
    {
        {21, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {21,
         "tanmi1",
         "TanMi1",
         true,
         "tanmi2",
         "",
         true,
         {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
        {21,
         "tanmi2",
         "TanMi2",
         false,
         "",
         "tanmi1",
         false,
         {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
        {21, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    GameChain(21, 6));

class Lesson21Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson21Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson21, Lesson21Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
