// The chain of every screen of lesson 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Lists the lesson 6 screens as ChainRows, the first two spelled out and the others generated, and
// lets CheckChain judge each one separately.
const std::vector<ChainRow> kRows = Rows({
    {
        {6, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {6, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(6),
    GameChain(6, 7),
});

class Lesson06Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson06Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// The module becomes the test name, so it must be unique and valid as one.
INSTANTIATE_TEST_SUITE_P(Lesson06, Lesson06Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
