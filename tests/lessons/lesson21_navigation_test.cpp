// The chain of every screen of lesson 21.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Lists lesson 21's screens as chain rows, the two opening ones by hand and the rest from
// TanmiChain and GameChain, and hands each row to CheckChain in a test named after its module, so
// modules may not repeat.
const std::vector<ChainRow> kRows = Rows({
    {
        {21, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {21, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(21),
    GameChain(21, 6),
});

class Lesson21Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson21Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson21, Lesson21Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
