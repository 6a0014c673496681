/*
 * Builds the expected rows for a lesson's screens and plays a row to compare it with the real
 * screen. GameChain and TanmiChain derive neighbours and buttons from a screen's position in the
 * chain, and Rows joins such lists into one. CheckChain opens the row's module in a LessonPlay,
 * reads the lines written on the way in and then compares label, title sound, logo, buttons and
 * instruction. Navigation comes last, in a new LessonPlay for each direction, because following a
 * button leaves the screen under test.
 */
#include "Chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "Korvane/Base.h"
#include "LessonPlay.h"

namespace lessontest {

namespace {

// Looks for a title of any group, not just the screen's own, so an untitled screen that plays
// another section's title is caught too. rfind at position 0 tests for the prefix.
bool PlaysAnyTitle(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (line.rfind("sound: ", 0) == 0 && line.find("_Title.mp3") != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> GameButtons(std::vector<std::string> more) {
    std::vector<std::string> buttons = {"btnIntro", "btnReturn", "btnRestart", "btnCheck"};
    buttons.insert(buttons.end(), more.begin(), more.end());
    return buttons;
}

std::vector<ChainRow> GameChain(int lesson, int count, const std::vector<int>& titled) {
    std::vector<ChainRow> rows;
    for (int k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        ChainRow row{lesson, "game" + n, "Game" + n, false, "", "", false, GameButtons()};
        // `titled` holds game numbers, counted from 1 like k, not row indexes. With a count of 3
        // and the default {1}, game1 has the title and Next, game2 both neighbours, game3 Prev
        // alone.
        row.title = std::find(titled.begin(), titled.end(), k) != titled.end();
        if (k < count) {
            row.next = "game" + std::to_string(k + 1);
            row.buttons.push_back("btnNext");
        }
        if (k > 1) {
            row.prev = "game" + std::to_string(k - 1);
            row.buttons.push_back("btnPrev");
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<ChainRow> TanmiChain(int lesson, bool tanmi1Checks) {
    const std::vector<std::string> buttons = {"btnIntro", "btnReturn", "btnRestart"};
    ChainRow tanmi1{lesson, "tanmi1", "TanMi1", true, "tanmi2", "", true, buttons};
    if (tanmi1Checks) {
        tanmi1.buttons.push_back("btnCheck");
    }
    tanmi1.buttons.push_back("btnNext");
    ChainRow tanmi2{lesson, "tanmi2", "TanMi2", false, "", "tanmi1", false, buttons};
    tanmi2.buttons.push_back("btnPrev");
    return {tanmi1, tanmi2};
}

std::vector<ChainRow> Rows(std::initializer_list<std::vector<ChainRow>> parts) {
    std::vector<ChainRow> rows;
    for (const auto& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

void CheckChain(const ChainRow& row, bool tickFirst) {
    LessonPlay play(row.lesson);
    ASSERT_TRUE(play.Open(row.module)) << Join(play.Since());
    if (tickFirst) {
        play.Run("tick");
    }
    const std::string folder = play.Folder();

    auto* screen = dynamic_cast<Korvane::Base*>(play.Screen().get());
    // The cast gives null for a screen of another class, and the next line reads through the
    // pointer, so the check has to end here.
    ASSERT_NE(screen, nullptr) << "the module runs no screen class";
    EXPECT_EQ(screen->crtLes, row.label);
    for (const auto& line : play.Since()) {
        EXPECT_EQ(line.find("missing clip"), std::string::npos) << line;
    }

    const std::string title = "sound: " + folder + "../Shared/Sounds/" +
                              Korvane::Base::TitleGroupLabel(row.label) + "_Title.mp3";
    if (row.title) {
        EXPECT_TRUE(Has(play.Since(), title)) << Join(play.Since());
    } else {
        EXPECT_FALSE(PlaysAnyTitle(play.Since())) << Join(play.Since());
    }
    EXPECT_EQ(play.Player().find("shell/mcLogo")->visible(), row.logo);

    for (const char* name :
         {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext", "btnPrev"}) {
        // Compared both ways: a button the row does not list must be absent, so an extra one fails
        // as a missing one does.
        const bool placed =
            std::find(row.buttons.begin(), row.buttons.end(), name) != row.buttons.end();
        EXPECT_EQ(play.Clip(name) != nullptr, placed) << name;
    }

    // The instruction it names is there to be heard.
    const std::string intro = folder + "Sounds/" + row.label + "_Intro.mp3";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(LessonPlay::AssetDir()) / intro))
        << intro;
    EXPECT_TRUE(Has(play.Run("click screen/btnIntro"), "sound: " + intro));

    for (const auto& [button, target] : {std::pair{"btnNext", row.next}, {"btnPrev", row.prev}}) {
        // Without a target there is nothing to follow; that the button is absent was settled by
        // the loop over the buttons.
        if (target.empty()) {
            continue;
        }
        LessonPlay again(row.lesson);
        ASSERT_TRUE(again.Open(row.module));
        // The click alone is not enough to look for the "loaded" line; the tick after it is part
        // of the same run.
        const auto lines = again.Run(std::string("click screen/") + button + "\ntick");
        EXPECT_TRUE(Has(lines, "loaded: " + folder + target + ".json")) << button << "\n"
                                                                        << Join(lines);
    }
}

}  // namespace lessontest
