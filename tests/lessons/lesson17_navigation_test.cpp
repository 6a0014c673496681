// The chain of every screen of lesson 17 (set-up from a frame script happens on the first tick).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {17, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {17, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(17),
    GameChain(17, 5, {1, 2}),
});

class Lesson17Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson17Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam(), /*tickFirst=*/true);
}

INSTANTIATE_TEST_SUITE_P(Lesson17, Lesson17Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
