// The chain of every screen of lesson 14.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Checks each screen of lesson 14 with CheckChain, one test per row, named after the row's module.
// The rows for qingjing and baobao are written out, TanmiChain and GameChain supply the others,
// and Rows joins the groups into one list.
const std::vector<ChainRow> kRows = Rows({
    {
        {14, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
        {14, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(14),
    GameChain(14, 5),
});

class Lesson14Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson14Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson14, Lesson14Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
