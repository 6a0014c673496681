// The chain of every screen of lessons 17 to 20: label, title, Next and Prev, logo, and the
// standard buttons each module places, read off the screens as a child reaches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chain.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

const std::vector<std::string> kBasic = {"btnIntro", "btnReturn", "btnRestart"};

std::vector<std::string> With(std::vector<std::string> buttons, std::vector<std::string> more) {
    buttons.insert(buttons.end(), more.begin(), more.end());
    return buttons;
}

// game1..game<last>: Check on each, Next but on the last, Prev but on the first; the title
// on game1 and on game2 when `game2Title`.
std::vector<ChainRow> Games(int lesson, int last, bool game2Title = false) {
    std::vector<ChainRow> rows;
    for (int k = 1; k <= last; ++k) {
        const std::string n = std::to_string(k);
        std::vector<std::string> buttons = With(kBasic, {"btnCheck"});
        ChainRow row{lesson, "game" + n, "Game" + n, k == 1 || (k == 2 && game2Title),
                     "",     "",         false,      {}};
        if (k < last) {
            row.next = "game" + std::to_string(k + 1);
            buttons.push_back("btnNext");
        }
        if (k > 1) {
            row.prev = "game" + std::to_string(k - 1);
            buttons.push_back("btnPrev");
        }
        row.buttons = buttons;
        rows.push_back(row);
    }
    return rows;
}

// qingjing (with or without restart), tanmi1, tanmi2 and baobao.
std::vector<ChainRow> Sections(int lesson, bool sceneRestart) {
    return {
        {lesson, "qingjing", "Qingjing", true, "", "", true,
         sceneRestart ? kBasic : std::vector<std::string>{"btnIntro", "btnReturn"}},
        {lesson, "tanmi1", "TanMi1", true, "tanmi2", "", true, With(kBasic, {"btnNext"})},
        {lesson, "tanmi2", "TanMi2", false, "", "tanmi1", false, With(kBasic, {"btnPrev"})},
        {lesson, "baobao", "Baobao", true, "", "", false, With(kBasic, {"btnCheck"})},
    };
}

std::vector<ChainRow> AllRows() {
    std::vector<ChainRow> rows;
    const auto add = [&](std::vector<ChainRow> more) {
        rows.insert(rows.end(), more.begin(), more.end());
    };
    add(Sections(17, true));
    add(Games(17, 5, true));
    add(Sections(18, false));
    add(Games(18, 6));
    add(Sections(19, false));
    add(Games(19, 6));
    add(Sections(20, false));
    add(Games(20, 6));
    return rows;
}

class NavigationL17to20 : public OnTree<::testing::TestWithParam<ChainRow>> {};

TEST_P(NavigationL17to20, ScreenSitsInItsChain) {
    CheckChain(GetParam(), /*tickFirst=*/true);  // set-up from a frame script happens on a tick
}

INSTANTIATE_TEST_SUITE_P(Lessons17To20, NavigationL17to20, ::testing::ValuesIn(AllRows()),
                         [](const auto& p) {
                             return "lesson" + std::to_string(p.param.lesson) + "_" +
                                    p.param.module;
                         });

}  // namespace
}  // namespace lessontest
