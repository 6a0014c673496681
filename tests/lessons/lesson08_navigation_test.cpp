// The chain of every screen of lesson 8; its scene runs lesson 10's class.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Gives each screen of lesson 8 one row and has CheckChain test it, with the scene and baobao
// written out and the tanmi and game rows built by helpers.
const std::vector<std::string> kReveal = {"btnIntro", "btnReturn", "btnRestart"};

const std::vector<ChainRow> kRows = Rows({
    {
        {8, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {8, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(8),
    GameChain(8, 4),
});

class Lesson08Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson08Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

// The module alone names a case, so it must be unique within kRows.
INSTANTIATE_TEST_SUITE_P(Lesson08, Lesson08Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
