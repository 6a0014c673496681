// The chain of every screen of lesson 9.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Gives each screen of lesson 9 one row for CheckChain. tanmi1 is flagged as checking, since its
// pairs get a verdict, and the games run on to game6.
const std::vector<ChainRow> kRows = Rows({
    {
        {9, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {9, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(9, /*tanmi1Checks=*/true),
    GameChain(9, 6),
});

class Lesson09Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson09Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// Cases are named by module, so no module may repeat.
INSTANTIATE_TEST_SUITE_P(Lesson09, Lesson09Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
