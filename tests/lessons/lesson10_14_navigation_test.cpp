// The chain of every screen of lessons 14 and 10: label, title, Next and Prev, logo, and the
// standard buttons each module places, read off the screens as a child reaches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Lists the screens of lessons 14 and 10 one by one, and CheckChain compares each row with the
// real screen. The two names after the first flag are the next and the previous screen. An empty
// name means the chain ends there, and the matching btnNext or btnPrev is then absent from the
// button list. Neighbours have to agree: tanmi1 names tanmi2 as next, and tanmi2 names tanmi1 as
// previous. Adding a game therefore changes the row before it too.
const ChainRow kRows[] = {
    {14, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
    {14,
     "tanmi1",
     "TanMi1",
     true,
     "tanmi2",
     "",
     true,
     {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
    {14,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {14, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {14, "game2", "Game2", false, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {14, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {14, "game4", "Game4", false, "game5", "game3", false, GameButtons({"btnNext", "btnPrev"})},
    {14, "game5", "Game5", false, "", "game4", false, GameButtons({"btnPrev"})},
    {14, "baobao", "Baobao", true, "", "", false, GameButtons()},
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
    {10, "game1", "Game1", true, "game2", "", false, GameButtons({"btnNext"})},
    {10, "game2", "Game2", false, "game3", "game1", false, GameButtons({"btnNext", "btnPrev"})},
    {10, "game3", "Game3", false, "game4", "game2", false, GameButtons({"btnNext", "btnPrev"})},
    {10, "game4", "Game4", false, "", "game3", false, GameButtons({"btnPrev"})},
    {10, "baobao", "Baobao", true, "", "", false, GameButtons()},
};

// One case per row, so a broken link in one screen does not hide the results of the others.
class Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// Both lessons have a qingjing, so the module alone would clash; the number in front gives
// lesson14_qingjing and lesson10_qingjing.
INSTANTIATE_TEST_SUITE_P(Lessons14And10, Navigation, ::testing::ValuesIn(kRows), [](const auto& p) {
    return "lesson" + std::to_string(p.param.lesson) + "_" + p.param.module;
});

}  // namespace
}  // namespace lessontest
