// The chain of every screen of lesson 7 (baobao places btnCheck without wiring it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<ChainRow> kRows = Rows({
    {
        {7, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
        {7, "baobao", "Baobao", true, "", "", false, GameButtons()},
    },
    TanmiChain(7),
    GameChain(7, 6),
});

class Lesson07Navigation : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(Lesson07Navigation, ScreenSitsInItsChain) {
    CheckChain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lesson07, Lesson07Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
