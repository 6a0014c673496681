// The chain of every screen of lesson 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Then(
    {
        {10, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {10,
         "tanmi1",
         "TanMi1",
         true,
         "tanmi2",
         "",
         true,
         {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
        {10,
         "tanmi2",
         "TanMi2",
         false,
         "",
         "tanmi1",
         false,
         {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
        {10, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    GameChain(10, 4));

class Lesson10Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson10Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson10, Lesson10Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
