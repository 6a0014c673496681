// The chain of every screen of lesson 27.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Lists the screens of lesson 27 with their expected links and buttons, and runs CheckChain on one
// row per test. kLook must stay above kRows, which reads it while being built: globals in a file
// are initialised from top to bottom.
const std::vector<std::string> kLook = {"btnIntro", "btnReturn", "btnRestart"};

const std::vector<ChainRow> kRows = Rows({
    {
        {27, "qingjing", "Qingjing", true, "", "", true, kLook},
        {27, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(27),
    GameChain(27, 5, {1, 2}),
});

class Lesson27Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson27Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson27, Lesson27Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
