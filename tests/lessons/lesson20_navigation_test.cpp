// The chain of every screen of lesson 20 (set-up from a frame script happens on the first tick).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {20, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {20, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(20),
    GameChain(20, 6),
});

class Lesson20Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson20Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam(), /*tickFirst=*/true);
}

INSTANTIATE_TEST_SUITE_P(Lesson20, Lesson20Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
