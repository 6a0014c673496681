// The chain of every screen of lesson 13.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Lists the screens of lesson 13 as rows, the shared ones through TanmiChain and GameChain, and
// has CheckChain test each row by itself.
const std::vector<ChainRow> kRows = Rows({
    {
        {13, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {13, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(13),
    GameChain(13, 5),
});

class Lesson13Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson13Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// The module is the test's name, so two rows must not share one.
INSTANTIATE_TEST_SUITE_P(Lesson13, Lesson13Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
