// The chain of every screen of lesson 23.
#include <gtest/gtest.h>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const ChainRow kRows[] = {
    // btnRestart and btnCheck are placed but not wired (Lesson23Screen checks they do nothing).
    {23, "qingjing", "Qingjing", true, "", "", true, GameButtons()},
    {23,
     "tanmi1",
     "TanMi1",
     true,
     "tanmi2",
     "",
     true,
     {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
    {23,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {23, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {23, "game2", "Game2", false, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {23, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {23, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {23, "game5", "Game5", false, "game6", "game4", false, GameButtons({"btnNext", "btnPrev"})},
    {23, "game6", "Game6", false, "", "game5", false, GameButtons({"btnPrev"})},
    {23, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

class Lesson23Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson23Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson23, Lesson23Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
