// The chain of every screen of lesson 11; its scene runs lesson 10's class.
#include <gtest/gtest.h>

#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {11, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {11, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(11),
    GameChain(11, 7),
});

class Lesson11Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson11Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson11, Lesson11Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
