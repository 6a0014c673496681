// The chain of every screen of lesson 15.
#include <gtest/gtest.h>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<std::string> kBoard = {"btnIntro", "btnReturn", "btnRestart"};

const ChainRow kRows[] = {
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
    {15, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {15, "game2", "Game2", false, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {15, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {15, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {15, "game5", "Game5", false, "game6", "game4", false, GameButtons({"btnNext", "btnPrev"})},
    {15, "game6", "Game6", false, "", "game5", false, GameButtons({"btnPrev"})},
    {15, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

class Lesson15Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson15Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson15, Lesson15Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
