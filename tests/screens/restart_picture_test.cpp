// Every screen with a verdict, played on the placeholder tree and drawn by the launcher's
// renderer: its picture after a child's moves, a check (its feedback played out) and Restart
// must be the picture it opened with (its colour gate open), pixel for pixel. The moves are the
// same on every screen: each tile dragged onto the area of its index, then the last colour
// swatch chosen and every other item of a family (paint cells, marks, switch items, palette
// items) clicked once.
// With VOLUME8_SCREEN_SHOTS set to a folder, every screen's pictures (start, moved, checked,
// restarted) are written there, to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "LessonPlay.h"
#include "ScreenModules.h"
#include "app/renderer.h"
#include "support/StageScene.h"
#include "system/shell.h"

namespace {

using lessontest::Feedback;
using lessontest::LessonPlay;
using screentest::ScreenModules;

// A move the screen does not offer (no such clip, nothing drawn to press) is left out.
void Try(LessonPlay& play, const std::string& command) {
    play.Player().run(command);
}

void Moves(LessonPlay& play) {
    for (int i = 0; play.Clip("area" + std::to_string(i)); ++i) {
        const std::string area = " screen/area" + std::to_string(i);
        for (const std::string& tile : {play.ItemPath(i), "nbtn" + std::to_string(i)}) {
            if (play.Clip(tile)) {
                Try(play, "drag screen/" + tile + area);
                break;
            }
        }
    }
    int swatches = 0;
    while (play.Clip("btnC" + std::to_string(swatches))) {
        ++swatches;
    }
    if (swatches > 1) {
        Try(play, "click screen/btnC" + std::to_string(swatches - 1));
    }
    // Every other family item once: paint cells, marks, switch items, palette items.
    static const std::regex item("[A-Za-z]+[0-9]+");
    std::vector<std::string> items;
    for (const rt::ClipPtr& clip : play.Screen()->children()) {
        const std::string& name = clip->name();
        if (clip->visible() && name.rfind("btnC", 0) != 0 && std::regex_match(name, item)) {
            items.push_back(name);
        }
    }
    for (const std::string& name : items) {
        Try(play, "click screen/" + name + "\ntick");
    }
}

// Lesson 28 game6 lights no swatch until the child chooses one, and then keeps colour mode for
// the whole visit: after Restart its first swatch is lit because its colour is current.
bool KeepsColourModeOverRestart(int lesson, const std::string& module) {
    return lesson == 28 && module == "game6";
}

class RestartPicture : public lessontest::OnTree<::testing::TestWithParam<int>> {
  protected:
    app::SurfacePtr Picture(LessonPlay& play) {
        return renderer_.renderImage(play.Player().runtime().stage(), stage_);
    }
    void Save(const app::SurfacePtr& picture, const std::filesystem::path& folder,
              const std::string& name) {
        std::filesystem::create_directories(folder);
        apptest::savePng(picture.get(), folder / (name + ".png"));
    }

    rt::StageInfo stage_ = volume8::readShellModule(LessonPlay::AssetDir()).stage;
    app::Renderer renderer_;
};

TEST_P(RestartPicture, ScreensLookAsTheyOpenedAfterARestart) {
    const int lesson = GetParam();
    const char* shots = std::getenv("VOLUME8_SCREEN_SHOTS");
    int judged = 0;
    for (const std::string& module : ScreenModules(lesson)) {
        SCOPED_TRACE("lesson " + std::to_string(lesson) + " " + module);
        LessonPlay play(lesson);
        if (!play.Open(module)) {
            continue;  // a screen no section and no Next leads to is not the child's
        }
        play.Run("tick");
        const app::SurfacePtr start = Picture(play);
        // A colour gate stays open over Restart, and shows it: the picture after Restart is
        // compared with the start once the gate is open (the click on it changes nothing else).
        app::SurfacePtr gateOpen;
        if (play.Clip("color0")) {
            Try(play, "click screen/color0\ntick");
            gateOpen = Picture(play);
        }
        const app::SurfacePtr& opened = gateOpen ? gateOpen : start;
        Moves(play);
        const app::SurfacePtr moved = Picture(play);
        const bool restarts = play.Clip("btnRestart") != nullptr;
        const Feedback verdict = play.Clip("btnCheck") && restarts ? play.Check() : Feedback::None;
        const app::SurfacePtr checked = Picture(play);
        if (restarts) {
            play.Restart();
            play.Run("tick");
        }
        const app::SurfacePtr restarted = Picture(play);
        const std::string name = "lesson" + std::to_string(lesson) + "-" + module;
        if (shots) {
            for (const auto& [picture, when] : {std::pair{&start, "1-start"},
                                                {&moved, "2-moved"},
                                                {&checked, "3-checked"},
                                                {&restarted, "4-restarted"}}) {
                Save(*picture, shots, name + "-" + when);
            }
        }
        if (verdict == Feedback::None || KeepsColourModeOverRestart(lesson, module)) {
            continue;
        }
        ++judged;
        const apptest::ImageDiff diff = apptest::compareImages(restarted.get(), opened.get(), 0);
        if (!diff.sameSize || diff.badFraction > 0) {
            const std::filesystem::path out = VOLUME8_TEST_OUT;
            Save(opened, out, name + "-start");
            Save(restarted, out, name + "-restarted");
            Save(apptest::diffImage(restarted.get(), opened.get(), 0), out, name + "-diff");
            ADD_FAILURE() << module << " after " << lessontest::Name(verdict)
                          << " and Restart differs from its start in " << diff.badFraction * 100
                          << "% of the pixels: see " << (out / (name + "-diff.png"));
        }
    }
    // Lesson 2's checks are placed but unwired; lesson 15 draws without a verdict.
    const bool verdicts = lesson != 2 && lesson != 15;
    EXPECT_EQ(judged > 0, verdicts)
        << judged << " screens of lesson " << lesson << " gave a verdict";
}

INSTANTIATE_TEST_SUITE_P(Lessons, RestartPicture, ::testing::Range(1, 29),
                         [](const auto& p) { return "lesson" + std::to_string(p.param); });

}  // namespace
