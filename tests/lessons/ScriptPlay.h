#pragma once

// Plays for screens whose activity is more than tiles: clicks on marks and link points, pieces
// dragged by name. A row gives tile steps (LessonPlay's Put, Off, ...) and then player commands
// ("click screen/color0", "drag screen/b1 screen/btn0"); the check and the restart follow as
// in lessontest::Play.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LessonPlay.h"

namespace lessontest {

struct ScriptScenario {
    const char* module;
    const char* what;
    std::vector<Step> steps;
    std::string script;  // player commands run after the steps
    Feedback expected;
    // Clips that Restart leaves as they are (their name starts with one of these), left out of
    // the comparison with the start.
    std::vector<std::string> kept = {};
};

// The snapshot without the clips whose names start with one of `kept`.
inline Snapshot Without(Snapshot snapshot, const std::vector<std::string>& kept) {
    std::erase_if(snapshot.clips, [&](const std::string& clip) {
        for (const std::string& prefix : kept) {
            if (clip.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    });
    return snapshot;
}

inline void PrintTo(const ScriptScenario& scenario, std::ostream* out) {
    *out << scenario.module << ": " << scenario.what;
}

inline std::string TestName(const ScriptScenario& scenario) {
    return TestName(Scenario{scenario.module, scenario.what, {}, scenario.expected});
}

inline void Play(int lesson, const ScriptScenario& scenario) {
    LessonPlay play(lesson);
    ASSERT_TRUE(play.Open(scenario.module)) << Join(play.Since());
    // A screen that sets itself up from a frame script does so on the first tick.
    play.Run("tick");
    const Snapshot start = Without(play.State(), scenario.kept);
    play.Do(scenario.steps);
    if (!scenario.script.empty()) {
        play.Run(scenario.script);
    }
    if (scenario.expected != Feedback::None) {
        EXPECT_EQ(Name(play.Check()), std::string(Name(scenario.expected))) << Join(play.Since());
    }
    play.Restart();
    const Snapshot after = Without(play.State(), scenario.kept);
    EXPECT_EQ(after, start) << "after restart:\n"
                            << Describe(after) << "\nat the start:\n"
                            << Describe(start);
    ReplayAfterRestart(play, scenario.steps, scenario.script, scenario.expected);
    PlayByHand(lesson, scenario.module, scenario.steps, scenario.script, scenario.expected, true);
}

// "click screen/<prefix>i" for each i in [from, to].
inline std::string Clicks(const std::string& prefix, int from, int to) {
    std::string script;
    for (int i = from; i <= to; ++i) {
        script += "click screen/" + prefix + std::to_string(i) + "\n";
    }
    return script;
}

// Links: clicks on point a, then on point b, for each pair.
inline std::string Links(const std::vector<std::pair<int, int>>& pairs) {
    std::string script;
    for (const auto& [a, b] : pairs) {
        script += "click screen/btn" + std::to_string(a) + "\nclick screen/btn" +
                  std::to_string(b) + "\n";
    }
    return script;
}

// Chooses swatch btnC<colour>, then clicks each cell <prefix>i listed.
inline std::string Paint(int colour, const std::string& prefix, const std::vector<int>& cells) {
    std::string script = "click screen/btnC" + std::to_string(colour) + "\n";
    for (const int i : cells) {
        script += "click screen/" + prefix + std::to_string(i) + "\n";
    }
    return script;
}
// Chooses swatch btnC<colour>, then clicks the cells <prefix>from .. <prefix>to.
inline std::string Paint(int colour, const std::string& prefix, int from, int to) {
    return "click screen/btnC" + std::to_string(colour) + "\n" + Clicks(prefix, from, to);
}

// "drag screen/<from> screen/<to>".
inline std::string DragTo(const std::string& from, const std::string& to) {
    return "drag screen/" + from + " screen/" + to + "\n";
}

}  // namespace lessontest
