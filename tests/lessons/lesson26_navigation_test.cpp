// The chain of every screen of lesson 26.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Lists the screens of lesson 26 with their expected links and buttons, and runs CheckChain on one
// row per test. kLook must stay above kRows, which reads it while being built: globals in a file
// are initialised from top to bottom.
const std::vector<std::string> kLook = {"btnIntro", "btnReturn", "btnRestart"};

const std::vector<ChainRow> kRows = Rows({
    {
        {26, "qingjing", "Qingjing", true, "", "", true, kLook},
        {26, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(26),
    GameChain(26, 5),
});

class Lesson26Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson26Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson26, Lesson26Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
