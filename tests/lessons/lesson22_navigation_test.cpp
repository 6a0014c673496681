// The chain of every screen of lesson 22.
#include <gtest/gtest.h>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const ChainRow kRows[] = {
    {22, "qingjing", "Qingjing", true, "", "", true, GameButtons()},
    {22, "tanmi1", "TanMi1", true, "tanmi2", "", true, GameButtons({"btnNext"})},
    {22,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {22, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {22, "game2", "Game2", false, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {22, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {22, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {22, "game5", "Game5", false, "game6", "game4", false, GameButtons({"btnNext", "btnPrev"})},
    {22, "game6", "Game6", false, "", "game5", false, GameButtons({"btnPrev"})},
    {22, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

class Lesson22Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson22Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson22, Lesson22Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
