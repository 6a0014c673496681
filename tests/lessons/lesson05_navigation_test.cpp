// The chain of every screen of lesson 5.
#include <gtest/gtest.h>

#include <string>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const ChainRow kRows[] = {
    {5, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
    {5,
     "tanmi1",
     "TanMi1",
     true,
     "tanmi2",
     "",
     true,
     {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
    {5,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {5, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {5, "game2", "Game2", false, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {5, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {5, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {5, "game5", "Game5", false, "game6", "game4", false, GameButtons({"btnNext", "btnPrev"})},
    {5, "game6", "Game6", false, "", "game5", false, GameButtons({"btnPrev"})},
    {5, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

class Lesson5Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson5Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson5, Lesson5Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
