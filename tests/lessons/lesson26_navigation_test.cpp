// The chain of every screen of lesson 26.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<std::string> kLook = {"btnIntro", "btnReturn", "btnRestart"};

const std::vector<ChainRow> kRows = Then(
    {
        {26, "qingjing", "Qingjing", true, "", "", true, kLook},
        {26,
         "tanmi1",
         "TanMi1",
         true,
         "tanmi2",
         "",
         true,
         {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
        {26,
         "tanmi2",
         "TanMi2",
         false,
         "",
         "tanmi1",
         false,
         {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
        {26, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    GameChain(26, 5));

class Lesson26Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson26Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson26, Lesson26Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
