// The chain of every screen of lessons 17 to 20: label, title, Next and Prev, logo, and the
// standard buttons each module places, read off the screens as a child reaches them (the
// check of navigation_test.cpp, on these lessons' rows).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Korvane/Base.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

struct Row {
    int lesson;
    std::string module;
    std::string label;
    bool title;
    std::string next;  // "" for none
    std::string prev;
    bool logo;
    std::vector<std::string> buttons;  // the standard buttons placed, all of them wired
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << "lesson " << row.lesson << " " << row.module;
}

const std::vector<std::string> kBasic = {"btnIntro", "btnReturn", "btnRestart"};

std::vector<std::string> With(std::vector<std::string> buttons, std::vector<std::string> more) {
    buttons.insert(buttons.end(), more.begin(), more.end());
    return buttons;
}

// game1..game<last>: Check on each, Next but on the last, Prev but on the first; the title
// on game1 and on game2 when `game2Title`.
std::vector<Row> Games(int lesson, int last, bool game2Title = false) {
    std::vector<Row> rows;
    for (int k = 1; k <= last; ++k) {
        const std::string n = std::to_string(k);
        std::vector<std::string> buttons = With(kBasic, {"btnCheck"});
        Row row{lesson, "game" + n, "Game" + n, k == 1 || (k == 2 && game2Title),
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
std::vector<Row> Sections(int lesson, bool sceneRestart) {
    return {
        {lesson, "qingjing", "Qingjing", true, "", "", true,
         sceneRestart ? kBasic : std::vector<std::string>{"btnIntro", "btnReturn"}},
        {lesson, "tanmi1", "TanMi1", true, "tanmi2", "", true, With(kBasic, {"btnNext"})},
        {lesson, "tanmi2", "TanMi2", false, "", "tanmi1", false, With(kBasic, {"btnPrev"})},
        {lesson, "baobao", "Baobao", true, "", "", false, With(kBasic, {"btnCheck"})},
    };
}

std::vector<Row> AllRows() {
    std::vector<Row> rows;
    const auto add = [&](std::vector<Row> more) {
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

std::string TitleGroup(const std::string& label) {
    if (label.rfind("TanMi", 0) == 0) {
        return "TanMi";
    }
    if (label.rfind("Game", 0) == 0) {
        return "Game";
    }
    return label;
}

bool PlaysAnyTitle(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("sound: ", 0) == 0 && line.find("_Title.mp3") != std::string::npos;
    });
}

class NavigationL17to20 : public ::testing::TestWithParam<Row> {
  protected:
    void SetUp() override {
        if (!LessonPlay::HaveTree()) {
            GTEST_SKIP() << "no placeholder tree at " << LessonPlay::AssetDir();
        }
    }
};

TEST_P(NavigationL17to20, ScreenSitsInItsChain) {
    const Row& row = GetParam();
    LessonPlay play(row.lesson);
    ASSERT_TRUE(play.Open(row.module)) << Join(play.Since());
    play.Run("tick");  // set-up from a frame script happens on a tick
    const std::string folder = play.Folder();

    auto* screen = dynamic_cast<Korvane::Base*>(play.Screen().get());
    ASSERT_NE(screen, nullptr) << "the module runs no screen class";
    EXPECT_EQ(screen->crtLes, row.label);
    for (const auto& line : play.Since()) {
        EXPECT_EQ(line.find("missing clip"), std::string::npos) << line;
    }

    const std::string title =
        "sound: " + folder + "../Shared/Sounds/" + TitleGroup(row.label) + "_Title.mp3";
    if (row.title) {
        EXPECT_TRUE(Has(play.Since(), title)) << Join(play.Since());
    } else {
        EXPECT_FALSE(PlaysAnyTitle(play.Since())) << Join(play.Since());
    }
    EXPECT_EQ(play.Player().find("shell/mcLogo")->visible(), row.logo);

    for (const char* name :
         {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext", "btnPrev"}) {
        const bool placed =
            std::find(row.buttons.begin(), row.buttons.end(), name) != row.buttons.end();
        EXPECT_EQ(play.Clip(name) != nullptr, placed) << name;
    }

    const std::string intro = folder + "Sounds/" + row.label + "_Intro.mp3";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(LessonPlay::AssetDir()) / intro))
        << intro;
    EXPECT_TRUE(Has(play.Run("click screen/btnIntro"), "sound: " + intro));

    for (const auto& [button, target] : {std::pair{"btnNext", row.next}, {"btnPrev", row.prev}}) {
        if (target.empty()) {
            continue;
        }
        LessonPlay again(row.lesson);
        ASSERT_TRUE(again.Open(row.module));
        const auto lines = again.Run(std::string("click screen/") + button + "\ntick");
        EXPECT_TRUE(Has(lines, "loaded: " + folder + target + ".json")) << button << "\n"
                                                                        << Join(lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons17To20, NavigationL17to20, ::testing::ValuesIn(AllRows()),
                         [](const auto& p) {
                             return "lesson" + std::to_string(p.param.lesson) + "_" +
                                    p.param.module;
                         });

}  // namespace
}  // namespace lessontest
