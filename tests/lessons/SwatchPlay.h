#pragma once

// Plays of colouring screens: lessontest::Play for a ScriptScenario, the swatches compared
// after the restart like every other clip, and the paint clicks of a row.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {

inline void PlayPaint(int lesson, const ScriptScenario& scenario) {
    Play(lesson, scenario);
}

// Paints: chooses swatch `colour`, then clicks each cell <prefix>i listed.
inline std::string Paint(int colour, const std::string& prefix, std::initializer_list<int> cells) {
    std::string script = "click screen/btnC" + std::to_string(colour) + "\n";
    for (const int i : cells) {
        script += "click screen/" + prefix + std::to_string(i) + "\n";
    }
    return script;
}

}  // namespace lessontest
