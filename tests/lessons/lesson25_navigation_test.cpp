// The chain of every screen of lesson 25.
#include <gtest/gtest.h>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// game1a, game4a and game8 are reached by no button: lesson25_test.cpp opens them.
const ChainRow kRows[] = {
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
    {25, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {25, "game2", "Game2", true, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {25, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {25, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {25, "game5", "Game5", false, "game6", "game4", false, GameButtons({"btnNext", "btnPrev"})},
    {25, "game6", "Game6", false, "game7", "game5", false, GameButtons({"btnNext", "btnPrev"})},
    {25, "game7", "Game7", false, "", "game6", false, GameButtons({"btnPrev"})},
    {25, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

class Lesson25Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson25Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson25, Lesson25Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
