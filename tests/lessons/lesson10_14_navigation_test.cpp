// The chain of every screen of lessons 14 and 10: label, title, Next and Prev, logo, and the
// standard buttons each module places, read off the screens as a child reaches them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Korvane/Base.h"
#include "LessonPlay.h"

namespace lessontest {
namespace {

struct Row {
    int lesson;
    const char* module;
    const char* label;
    bool title;
    const char* next;  // "" for none
    const char* prev;
    bool logo;
    std::vector<std::string> buttons;  // the standard buttons placed, all of them wired
};

const std::vector<std::string> kGame = {"btnIntro", "btnReturn", "btnRestart", "btnCheck"};

std::vector<std::string> With(std::vector<std::string> buttons, std::vector<std::string> more) {
    buttons.insert(buttons.end(), more.begin(), more.end());
    return buttons;
}

const Row kRows[] = {
    {14, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn", "btnRestart"}},
    {14,
     "tanmi1",
     "TanMi1",
     true,
     "tanmi2",
     "",
     true,
     {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
    {14,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {14, "game1", "Game1", true, "game2", "", false, With(kGame, {"btnNext"})},
    {14, "game2", "Game2", false, "game3", "game1", false, With(kGame, {"btnNext", "btnPrev"})},
    {14, "game3", "Game3", false, "game4", "game2", false, With(kGame, {"btnNext", "btnPrev"})},
    {14, "game4", "Game4", false, "game5", "game3", false, With(kGame, {"btnNext", "btnPrev"})},
    {14, "game5", "Game5", false, "", "game4", false, With(kGame, {"btnPrev"})},
    {14, "baobao", "Baobao", true, "", "", false, kGame},
    {10, "qingjing", "Qingjing", true, "", "", true, {"btnIntro", "btnReturn"}},
    {10,
     "tanmi1",
     "TanMi1",
     true,
     "tanmi2",
     "",
     true,
     {"btnIntro", "btnReturn", "btnRestart", "btnNext"}},
    {10,
     "tanmi2",
     "TanMi2",
     false,
     "",
     "tanmi1",
     false,
     {"btnIntro", "btnReturn", "btnRestart", "btnPrev"}},
    {10, "game1", "Game1", true, "game2", "", false, With(kGame, {"btnNext"})},
    {10, "game2", "Game2", false, "game3", "game1", false, With(kGame, {"btnNext", "btnPrev"})},
    {10, "game3", "Game3", false, "game4", "game2", false, With(kGame, {"btnNext", "btnPrev"})},
    {10, "game4", "Game4", false, "", "game3", false, With(kGame, {"btnPrev"})},
    {10, "baobao", "Baobao", true, "", "", false, kGame},
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << "lesson " << row.lesson << " " << row.module;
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
    for (const auto& line : lines) {
        if (line.rfind("sound: ", 0) == 0 && line.find("_Title.mp3") != std::string::npos) {
            return true;
        }
    }
    return false;
}

class Navigation : public ::testing::TestWithParam<Row> {
  protected:
    void SetUp() override {
        if (!LessonPlay::HaveTree()) {
            GTEST_SKIP() << "no placeholder tree at " << LessonPlay::AssetDir();
        }
    }
};

TEST_P(Navigation, ScreenSitsInItsChain) {
    const Row& row = GetParam();
    LessonPlay play(row.lesson);
    ASSERT_TRUE(play.Open(row.module)) << Join(play.Since());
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

    // The instruction it names is there to be heard.
    const std::string intro = folder + "Sounds/" + row.label + "_Intro.mp3";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(LessonPlay::AssetDir()) / intro))
        << intro;
    EXPECT_TRUE(Has(play.Run("click screen/btnIntro"), "sound: " + intro));

    for (const auto& [button, target] : {std::pair{"btnNext", row.next}, {"btnPrev", row.prev}}) {
        if (std::string(target).empty()) {
            continue;
        }
        LessonPlay again(row.lesson);
        ASSERT_TRUE(again.Open(row.module));
        const auto lines = again.Run(std::string("click screen/") + button + "\ntick");
        EXPECT_TRUE(Has(lines, "loaded: " + folder + target + ".json")) << button << "\n"
                                                                        << Join(lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons14And10, Navigation, ::testing::ValuesIn(kRows), [](const auto& p) {
    return "lesson" + std::to_string(p.param.lesson) + "_" + p.param.module;
});

}  // namespace
}  // namespace lessontest
