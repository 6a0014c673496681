// The chain of every screen of lesson 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Each row becomes one test that hands it to CheckChain. The suite names the test after the row's
// module, so modules must stay unique in this table and hold only letters, digits and underscores,
// or googletest rejects the name.
const std::vector<ChainRow> kRows = Rows({
    {
        {1, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {1, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(1),
    GameChain(1, 4),
});

class Lesson01Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson01Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson01, Lesson01Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
