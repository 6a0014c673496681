// The chain of every screen of lesson 28.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {28, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {28, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(28),
    GameChain(28, 6),
});

class Lesson28Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson28Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// Each row becomes one test whose name ends in the row's module. gtest takes only letters, digits
// and underscores there and no name twice in a suite, so a module may stand in just one row.
INSTANTIATE_TEST_SUITE_P(Lesson28, Lesson28Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
