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
    std::string module;
    std::string label;
    bool title;
    std::string next;  // "" for none
    std::string prev;
    bool logo;
    std::vector<std::string> buttons;  // the standard buttons the module places
};

inline void PrintTo(const ChainRow& row, std::ostream* out) {
    *out << "lesson " << row.lesson << " " << row.module;
}

// The buttons of a screen with a check, and more.
std::vector<std::string> GameButtons(std::vector<std::string> more = {});

// game1 ... game<count>: Check on each, Next but on the last, Prev but on the first; the
// section title plays on the games in `titled`.
std::vector<ChainRow> GameChain(int lesson, int count, const std::vector<int>& titled = {1});

// tickFirst: one tick once the screen is reached, for screens set up by a frame script.
void CheckChain(const ChainRow& row, bool tickFirst = false);

}  // namespace lessontest
