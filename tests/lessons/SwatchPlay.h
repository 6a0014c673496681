#pragma once

// Plays of colouring screens: as lessontest::Play for a ScriptScenario, except that the colour
// swatches (btnC0..) are left out of the restart comparison, since a restart keeps the frame
// of the swatch chosen last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {

inline Snapshot WithoutSwatches(Snapshot snapshot) {
    std::erase_if(snapshot.clips,
                  [](const std::string& clip) { return clip.rfind("btnC", 0) == 0; });
    return snapshot;
}

inline void PlayPaint(int lesson, const ScriptScenario& scenario) {
    LessonPlay play(lesson);
    ASSERT_TRUE(play.Open(scenario.module)) << Join(play.Since());
    const Snapshot start = WithoutSwatches(play.State());
    play.Do(scenario.steps);
    if (!scenario.script.empty()) {
        play.Run(scenario.script);
    }
    if (scenario.expected != Feedback::None) {
        EXPECT_EQ(Name(play.Check()), std::string(Name(scenario.expected))) << Join(play.Since());
    }
    play.Restart();
    const Snapshot after = WithoutSwatches(play.State());
    EXPECT_EQ(after, start) << "after restart:\n"
                            << Describe(after) << "\nat the start:\n"
                            << Describe(start);
    ReplayAfterRestart(play, scenario.steps, scenario.script, scenario.expected);
}

}  // namespace lessontest
