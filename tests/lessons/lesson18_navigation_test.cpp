// The chain of every screen of lesson 18 (set-up from a frame script happens on the first tick).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {18, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {18, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(18),
    GameChain(18, 6),
});

class Lesson18Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson18Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam(), /*tickFirst=*/true);
}

INSTANTIATE_TEST_SUITE_P(Lesson18, Lesson18Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
