// The chain of every screen of lesson 13.
#include <gtest/gtest.h>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const ChainRow kRows[] = {
    {13, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
    {13,
     "tanmi1",
     "TanMi1",
     true,
     "tanmi2",
     "",
     true,
     {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
    {13,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {13, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {13, "game2", "Game2", false, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {13, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {13, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {13, "game5", "Game5", false, "", "game4", false, GameButtons({"btnPrev"})},
    {13, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

class Lesson13Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson13Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson13, Lesson13Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
