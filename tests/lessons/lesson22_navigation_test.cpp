// The chain of every screen of lesson 22.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Lists lesson 22's screens as chain rows and runs CheckChain on each; the flag given to
// TanmiChain fits a tanmi1 that judges an answer. Tests are named after the module, so a module
// may appear in one row only.
const std::vector<ChainRow> kRows = Rows({
    {
        {22, "qingjing", "Qingjing", true, "", "", true, GameButtons()},
        {22, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(22, /*tanmi1Checks=*/true),
    GameChain(22, 6),
});

class Lesson22Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson22Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson22, Lesson22Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
