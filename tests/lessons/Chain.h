#pragma once

// A screen's place in its lesson, read off the screen as a child reaches it: its label,
// whether its title plays, its Next and Prev targets, the logo, the standard buttons the
// module places and the instruction it names. One row per module; a lesson's navigation test
// runs CheckChain over its rows.

#include <ostream>
#include <string>
#include <vector>

namespace lessontest {

struct ChainRow {
    int lesson;
    const char* module;
    const char* label;
    bool title;
    const char* next;  // "" for none
    const char* prev;
    bool logo;
    std::vector<std::string> buttons;  // the standard buttons the module places
};

inline void PrintTo(const ChainRow& row, std::ostream* out) {
    *out << "lesson " << row.lesson << " " << row.module;
}

// The buttons of a screen with a check, and more.
std::vector<std::string> GameButtons(std::vector<std::string> more = {});

void CheckChain(const ChainRow& row);

}  // namespace lessontest
