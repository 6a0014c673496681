// The chain of every screen of lesson 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Gathers one ChainRow for each screen under test, from two rows written out here and the groups
// of the two chain builders, and runs CheckChain on each row.
const std::vector<ChainRow> kRows = Rows({
    {
        {4, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {4, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(4),
    GameChain(4, 6),
});

class Lesson04Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson04Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// The module names the test, so a module may occur only once in kRows.
INSTANTIATE_TEST_SUITE_P(Lesson04, Lesson04Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
