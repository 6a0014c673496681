// The chain of every screen of lesson 25.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// game1a, game4a and game8 are reached by no button: lesson25_test.cpp opens them.
const std::vector<ChainRow> kRows = Rows({
    {
        {25, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {25, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(25),
    GameChain(25, 7, {1, 2}),
});

class Lesson25Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson25Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson25, Lesson25Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
