// The chain of every screen of lesson 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Then(
    {
        {6, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {6,
         "tanmi1",
         "TanMi1",
         true,
         "tanmi2",
         "",
         true,
         {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
        {6,
         "tanmi2",
         "TanMi2",
         false,
         "",
         "tanmi1",
         false,
         {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
        {6, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    GameChain(6, 7));

class Lesson06Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson06Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson06, Lesson06Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
