// The chain of every screen of lesson 12: game2 plays the games title again.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {12, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {12, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(12, /*tanmi1Checks=*/true),
    GameChain(12, 7, {1, 2}),
});

class Lesson12Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson12Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson12, Lesson12Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
