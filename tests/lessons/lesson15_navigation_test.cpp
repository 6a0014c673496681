// The chain of every screen of lesson 15.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

// Checks each screen of lesson 15 with CheckChain, one test per row, named after its module. The
// qingjing row takes its buttons from kBoard, the baobao row from GameButtons(), and the helpers
// add the tanmi and game rows.
const std::vector<std::string> kBoard = {"btnIntro", "btnReturn", "btnRestart"};

// Reads kBoard while globals are being initialised, so kBoard must stay defined above it.
const std::vector<ChainRow> kRows = Rows({
    {
        {15, "qingjing", "Qingjing", true, "", "", true, kBoard},
        {15, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(15),
    GameChain(15, 6),
});

class Lesson15Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson15Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson15, Lesson15Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
