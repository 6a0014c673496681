// The chain of every screen of lesson 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Checks every screen of lesson 10 against one row, joining two rows written out here with the
// tanmi pair and a chain of four games made by helpers.
const std::vector<ChainRow> kRows = Rows({
    {
        {10, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {10, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(10),
    GameChain(10, 4),
});

class Lesson10Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson10Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// The module serves as the case name and may occur once only.
INSTANTIATE_TEST_SUITE_P(Lesson10, Lesson10Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
