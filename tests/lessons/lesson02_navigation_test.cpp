// The chain of every screen of lesson 2 (baobao places btnCheck without wiring it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {2, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {2, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(2),
    GameChain(2, 4),
});

class Lesson02Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson02Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson02, Lesson02Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
