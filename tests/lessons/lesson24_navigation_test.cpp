// The chain of every screen of lesson 24.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Builds one row for each lesson 24 screen it lists and passes the rows singly to CheckChain
// through a parameterized test. The module doubles as the test name, so it must be unique in the
// table and valid as a gtest name.
const std::vector<ChainRow> kRows = Rows({
    {
        {24, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {24, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(24, /*tanmi1Checks=*/true),
    GameChain(24, 7),
});

class Lesson24Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson24Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson24, Lesson24Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
