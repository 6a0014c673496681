// The chain of every screen of lesson 27.
#include <gtest/gtest.h>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<std::string> kLook = {"btnIntro", "btnReturn", "btnRestart"};

const ChainRow kRows[] = {
    {27, "qingjing", "Qingjing", true, "", "", true, kLook},
    {27,
     "tanmi1",
     "TanMi1",
     true,
     "tanmi2",
     "",
     true,
     {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
    {27,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {27, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {27, "game2", "Game2", true, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {27, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {27, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {27, "game5", "Game5", false, "", "game4", false, GameButtons({"btnPrev"})},
    {27, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

class Lesson27Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson27Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson27, Lesson27Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
