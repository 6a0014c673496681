// The chain of every screen of lesson 24.
#include <gtest/gtest.h>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const ChainRow kRows[] = {
    {24, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
    {24, "tanmi1", "TanMi1", true, "tanmi2", "", true, GameButtons({"btnNext"})},
    {24,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {24, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {24, "game2", "Game2", false, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {24, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {24, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {24, "game5", "Game5", false, "game6", "game4", false, GameButtons({"btnNext", "btnPrev"})},
    {24, "game6", "Game6", false, "game7", "game5", false, GameButtons({"btnNext", "btnPrev"})},
    {24, "game7", "Game7", false, "", "game6", false, GameButtons({"btnPrev"})},
    {24, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

class Lesson24Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson24Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson24, Lesson24Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
