// The chain of every screen of lesson 19 (set-up from a frame script happens on the first tick).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {19, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {19, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(19),
    GameChain(19, 6),
});

class Lesson19Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson19Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam(), /*tickFirst=*/true);
}

INSTANTIATE_TEST_SUITE_P(Lesson19, Lesson19Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
