#pragma once

// A screen's place in its lesson, read off the screen as a child reaches it: its label,
// whether its title plays, its Next and Prev targets, the logo, the standard buttons the
// module places and the instruction it names. One row per module; a lesson's navigation test
// runs CheckChain over its rows.

#include <initializer_list>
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

// tanmi1 (the title, the logo, Next tanmi2) and tanmi2 (Prev tanmi1), each with the instruction,
// return and restart buttons; with `tanmi1Checks` tanmi1 has the check button too.
std::vector<ChainRow> TanmiChain(int lesson, bool tanmi1Checks = false);

// The rows of the parts, one after another.
std::vector<ChainRow> Rows(std::initializer_list<std::vector<ChainRow>> parts);

// tickFirst: one tick once the screen is reached, for screens set up by a frame script.
void CheckChain(const ChainRow& row, bool tickFirst = false);

}  // namespace lessontest
