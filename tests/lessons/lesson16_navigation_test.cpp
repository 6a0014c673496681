// The chain of every screen of lesson 16.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Checks each screen of lesson 16 with CheckChain, one test per row, named after the row's module.
// Two rows are written out here, TanmiChain and GameChain supply the others, and Rows joins them
// into one list.
const std::vector<ChainRow> kRows = Rows({
    {
        {16, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {16, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(16),
    GameChain(16, 4),
});

class Lesson16Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson16Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson16, Lesson16Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
