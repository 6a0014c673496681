// What a screen's buttons and gates show says what they do: a standard button is drawn live
// exactly when the screen wires it (an unwired one is drawn idle, grey and faded, from a symbol
// named Idle...), and a colour gate shows its second frame from the click that opens it for as
// long as it stays open, a Restart included.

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

TEST_P(StateLook, AColourGateLooksOpenOnceOpened) {
    const int lesson = GetParam();
    for (const std::string& module : ScreenModules(lesson)) {
        LessonPlay play(lesson);
        if (!play.Open(module) || !play.Clip("color0")) {
            continue;
        }
        SCOPED_TRACE("lesson " + std::to_string(lesson) + " " + module);
        const rt::ClipPtr gate = play.Clip("color0");
        ASSERT_EQ(gate->totalFrames(), 2) << gate->symbolName() << " has no open look";
        EXPECT_EQ(gate->currentFrame(), 1);
        play.Run("click screen/color0\ntick");
        EXPECT_EQ(gate->currentFrame(), 2);
        play.Run("click screen/color0\ntick");
        EXPECT_EQ(gate->currentFrame(), 2) << "a second click does not shut the gate";
        if (play.Clip("btnRestart")->hasListener(rt::events::kClick)) {
            play.Restart();
            play.Run("tick");
            EXPECT_EQ(gate->currentFrame(), 2) << "the gate stays open over a Restart";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, StateLook, ::testing::Range(1, 29),
                         [](const auto& p) { return "lesson" + std::to_string(p.param); });

}  // namespace
