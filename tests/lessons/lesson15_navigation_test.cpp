// The chain of every screen of lesson 15.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<std::string> kBoard = {"btnIntro", "btnReturn", "btnRestart"};

const std::vector<ChainRow> kRows = Then(
    {
        {15, "qingjing", "Qingjing", true, "", "", true, kBoard},
        {15,
         "tanmi1",
         "TanMi1",
         true,
         "tanmi2",
         "",
         true,
         {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
        {15,
         "tanmi2",
         "TanMi2",
         false,
         "",
         "tanmi1",
         false,
         {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
        {15, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    GameChain(15, 6));

class Lesson15Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson15Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson15, Lesson15Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
