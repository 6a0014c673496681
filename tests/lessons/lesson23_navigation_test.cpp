// The chain of every screen of lesson 23.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Turns lesson 23's modules, two written out and the rest made by TanmiChain and GameChain, into
// rows that CheckChain takes one at a time; the module is the test's name, so two rows may not
// share one.
const std::vector<ChainRow> kRows = Rows({
    {
        {23, "qingjing", "Qingjing", true, "", "", true, GameButtons()},
        {23, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(23),
    GameChain(23, 6),
});

class Lesson23Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson23Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson23, Lesson23Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
