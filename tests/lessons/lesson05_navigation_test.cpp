// The chain of every screen of lesson 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Builds the table of lesson 5 screens, two rows by hand and the others from TanmiChain and
// GameChain, and passes each to CheckChain as a test of its own.
const std::vector<ChainRow> kRows = Rows({
    {
        {5, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {5, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(5),
    GameChain(5, 6),
});

class Lesson05Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson05Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// Test names must be unique within the suite, hence no module twice.
INSTANTIATE_TEST_SUITE_P(Lesson05, Lesson05Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
