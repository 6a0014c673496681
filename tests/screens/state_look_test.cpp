// What a screen's buttons and gates show says what they do: a standard button is drawn live
// exactly when the screen wires it (an unwired one is drawn idle, grey and faded, from a symbol
// named Idle...).

#include <gtest/gtest.h>

#include <string>

#include "LessonPlay.h"
#include "ScreenModules.h"

namespace {

using lessontest::LessonPlay;
using screentest::ScreenModules;

class StateLook : public lessontest::OnTree<::testing::TestWithParam<int>> {};

TEST_P(StateLook, StandardButtonsLookLiveExactlyWhenWired) {
    const int lesson = GetParam();
    for (const std::string& module : ScreenModules(lesson)) {
        LessonPlay play(lesson);
        if (!play.Open(module)) {
            continue;  // a screen no section and no Next leads to is not the child's
        }
        for (const char* name :
             {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}) {
            const rt::ClipPtr button = play.Clip(name);
            if (!button) {
                continue;
            }
            const bool wired = button->hasListener(rt::events::kClick);
            const bool idle = button->symbolName().rfind("Idle", 0) == 0;
            EXPECT_NE(wired, idle) << "lesson " << lesson << " " << module << ": " << name
                                   << (wired ? " is wired but" : " is unwired but not")
                                   << " drawn idle (" << button->symbolName() << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, StateLook, ::testing::Range(1, 29),
                         [](const auto& p) { return "lesson" + std::to_string(p.param); });

}  // namespace
