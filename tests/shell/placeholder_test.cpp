// The shell on the placeholder asset tree that the build generates: the shell contract, every
// lesson menu and the feedback animations, as the real code meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Korvane/Common.h"
#include "player/Player.h"
#include "runtime/loader.h"

namespace shelltest {
namespace {

// Drives the shell on the tree whose path the build passes in as a macro. The first fixture starts
// a player, or skips the test when the tree is absent; the second builds on it and goes on to the
// first games screen of lesson 1 to try presses on labelled buttons. Tests act through script
// lines and then look at two things: the lines that the run returned and the state of clips found
// by path. Loads finish on a tick, so a script needs one between opening something and using it.
const std::filesystem::path kTree = VOLUME8_ASSET_TREE;

class Placeholder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The index file stands for the whole tree. GTEST_SKIP returns from SetUp, and the test
        // body is then not run.
        if (!std::filesystem::exists(kTree / "index.json")) {
            GTEST_SKIP() << "no placeholder tree at " << kTree;
        }
        volume8::Player::Options options;
        options.assets = kTree;
        player = std::make_unique<volume8::Player>(options);
        player->start();
        // A fatal failure in SetUp also keeps the body from running, so tests can use the shell
        // without checking it again.
        ASSERT_TRUE(player->shell()) << "the shell module did not load";
    }

    // Returns the lines of this run; what start-up printed is in player->lines(). The status check
    // is an EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    std::vector<std::string> Run(const std::string& script) {
        auto result = player->run(script);
        EXPECT_EQ(result.status, 0);
        return result.lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::unique_ptr<volume8::Player> player;
};

TEST_F(Placeholder, ShellStartsOnThePicker) {
    ASSERT_TRUE(player->find("shell/mcMenu"));
    EXPECT_EQ(player->find("shell/mcMenu")->currentFrame(), 8);
    EXPECT_EQ(player->find("shell/btnPage1/txt")->text(), "8-2");
    EXPECT_EQ(player->find("shell/mcIntro2/mcCloud/mc/txt")->text(), "8");
    EXPECT_TRUE(player->find("shell/mcIntro2")->visible());
    EXPECT_FALSE(player->find("shell/mcLogo")->visible());
    EXPECT_TRUE(Has(player->lines(), "fullscreen"));
    // The opening panel goes away on its own button; after that the page button moves the picker
    // from frame 8 to 88.
    Run("click shell/mcIntro2/btn");
    EXPECT_FALSE(player->find("shell/mcIntro2")->visible());
    Run("click shell/btnPage1");
    EXPECT_EQ(player->find("shell/mcMenu")->currentFrame(), 88);
}

TEST_F(Placeholder, EveryLessonMenuOpensAndGoesBack) {
    Run("click shell/mcIntro2/btn");
    for (int lesson = 1; lesson <= 28; ++lesson) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        // Two pages of 14 buttons, both counted from 0: lesson 14 is page 0, button 13, and lesson
        // 15 is page 1, button 0.
        const int page = (lesson - 1) / 14;
        const std::string folder = "Volume8/lession" + std::to_string(lesson) + "/";
        // The page is pressed even when it is already showing, so an iteration does not depend on
        // where the last one left the picker. The tick completes the menu's load.
        const auto lines = Run("click shell/btnPage" + std::to_string(page) + "\nclick shell/btn" +
                               std::to_string((lesson - 1) % 14) + "\ntick");
        EXPECT_TRUE(Has(lines, "loaded: " + folder + "caidan.json"));
        EXPECT_TRUE(Has(lines, "sound: " + folder + "Sounds/Caidan_Intro.mp3"));
        ASSERT_TRUE(player->menu());
        for (const char* name : {"a1", "a2", "a3", "a4", "btnBack", "mubiao", "container/host"}) {
            EXPECT_TRUE(player->find(std::string("menu/") + name)) << name;
        }
        EXPECT_FALSE(player->find("menu/container")->visible());
        EXPECT_TRUE(player->find("shell/mcLogo")->visible());

        // The lesson's own goals narration comes second, after an introduction; sounds-end
        // finishes that introduction and so brings it on.
        const auto goals = Run("click menu/mubiao\nsounds-end");
        EXPECT_TRUE(Has(goals, "sound: " + folder + "Sounds/Caidan_Mubiao.mp3"));

        // The unload is part of the click's own output, so no tick is needed. It also puts the
        // picker back for the next lesson.
        const auto back = Run("click menu/btnBack");
        EXPECT_TRUE(Has(back, "unload: " + folder + "caidan.json"));
        EXPECT_FALSE(player->find("shell/mcLogo")->visible());
    }
}

TEST_F(Placeholder, FeedbackAnimationsRunToTheirEnd) {
    auto common = Korvane::Common::getInstance(player->runtime());
    // Bare clips stand in for a lesson screen and its button: the feedback needs a parent on the
    // stage to lie on and a button to disable and enable again.
    auto screen = std::make_shared<rt::Clip>();
    auto btn = std::make_shared<rt::Clip>();
    screen->addChild(btn);
    player->runtime().stage().addChild(screen);
    const struct {
        bool praise;
        double r;
        const char* module;
    } cases[] = {{true, 0.0, "dui1"}, {true, 0.3, "dui2"},  {true, 0.6, "dui3"},
                 {true, 0.9, "dui4"}, {false, 0.0, "cuo1"}, {false, 0.6, "cuo2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // The value is copied into the lambda, because the runtime keeps the function beyond this
        // iteration. The expected modules fit equal shares of the range: 0.3 * 4 = 1.2 gives the
        // second praise, 0.6 * 2 = 1.2 the second try-again.
        player->runtime().setRandomSource([r = c.r] { return r; });
        common->ShowCheer(c.praise, screen, btn);
        std::vector<std::string> lines;
        // The button coming back to life marks the end of the animation. The bound of 2000 ticks
        // turns an animation that does not end into a failure instead of a hang.
        for (int tick = 0; tick < 2000 && !btn->mouseEnabled(); ++tick) {
            auto more = Run("tick");
            lines.insert(lines.end(), more.begin(), more.end());
        }
        EXPECT_TRUE(btn->mouseEnabled());
        EXPECT_TRUE(Has(lines, std::string("unload: Volume8/Shared/Swfs/") + c.module + ".json"));
        // The button is the one child left, so the animation's loader has been taken off the
        // screen.
        EXPECT_EQ(screen->numChildren(), 1u);
    }
}

TEST_F(Placeholder, ATryAgainAnimationPlacesTheWrongClip) {
    // Counted over all six modules together: one placement anywhere is enough.
    int found = 0;
    for (const char* module : {"dui1", "dui2", "dui3", "dui4", "cuo1", "cuo2"}) {
        // Loads within the call, so the clips can be walked without a tick.
        auto root =
            player->runtime().loadModuleNow(std::string("Volume8/Shared/Swfs/") + module + ".json");
        ASSERT_TRUE(root) << module;
        // A std::function, because the lambda has to call itself through the captured name. A clip
        // may have no symbol, hence the test before its class name is read.
        std::function<void(const rt::Clip&)> walk = [&](const rt::Clip& clip) {
            if (clip.symbol() && clip.symbol()->className == "wrong") {
                ++found;
            }
            for (const auto& child : clip.children()) {
                walk(*child);
            }
        };
        walk(*root);
    }
    EXPECT_GT(found, 0);
}

// A button with a text label: a press and a release anywhere on it make its click, also when
// one lands on the label and the other on the button's background.
class ButtonLabel : public Placeholder {
  protected:
    // The skip in the base SetUp returns from that function alone. Without the IsSkipped check
    // this one would carry on with a player that was not created.
    void SetUp() override {
        Placeholder::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Lesson 1, the games section: its first screen has Check and Next with labels.
        Run("click shell/mcIntro2/btn\nclick shell/btn0\ntick\nclick menu/a3\ntick 2");
        ASSERT_TRUE(player->find("screen/btnCheck"));
    }

    // The stage centre of the button's text label, and a point on its background beside it.
    std::pair<rt::Point, rt::Point> LabelAndBackground(const std::string& button) {
        // Takes the first text field among the button's direct children. Both points are in stage
        // coordinates, as the press and release commands need them; the background point starts as
        // an offset from the button's origin and is converted.
        const rt::ClipPtr btn = player->find("screen/" + button);
        const auto& children = btn->children();
        const auto label = std::find_if(children.begin(), children.end(),
                                        [](const rt::ClipPtr& c) { return c->isTextField(); });
        EXPECT_NE(label, children.end()) << button << " has no label";
        const auto box = (*label)->bounds();
        const rt::Point onLabel{box->x + box->width / 2, box->y + box->height / 2};
        const rt::Point onBackground = btn->localToGlobal({0, -23});  // above every label
        // These two checks prove the point is usable: it hits the button, yet lies outside the
        // label's box. Otherwise the tests below could press the label twice and still pass.
        EXPECT_EQ(player->runtime().clipUnder(onBackground), btn.get());
        EXPECT_FALSE(box->contains(onBackground));
        return {onLabel, onBackground};
    }

    // Uses raw stage positions instead of a click on a path, so that hit testing decides which
    // clip gets the press and which the release. The ticks leave time for what the click starts.
    std::vector<std::string> PressRelease(rt::Point press, rt::Point release) {
        std::ostringstream script;
        script << "press " << press.x << " " << press.y << "\nrelease " << release.x << " "
               << release.y << "\ntick 2\n";
        return Run(script.str());
    }

    // The prefix includes the colon and must open the line, so "loaded: " and "unload: " lines do
    // not count as a request.
    static bool Loads(const std::vector<std::string>& lines, const std::string& fragment) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with("load: ") && l.find(fragment) != std::string::npos;
        });
    }
};

TEST_F(ButtonLabel, PressOnTheLabelReleaseOnTheBackgroundIsTheClick) {
    const auto [label, background] = LabelAndBackground("btnCheck");
    // The hit at the label's centre is the button itself, which is why a press there and a release
    // beside it belong to the same clip.
    EXPECT_EQ(player->runtime().clipUnder(label), player->find("screen/btnCheck").get());
    // Check shows a praise or try-again animation from the volume folder.
    EXPECT_TRUE(Loads(PressRelease(label, background), "Volume8/Shared/"));
}

TEST_F(ButtonLabel, PressOnTheBackgroundReleaseOnTheLabelIsTheClick) {
    const auto [label, background] = LabelAndBackground("btnNext");
    EXPECT_TRUE(Loads(PressRelease(background, label), "lession1/game2"));
}

TEST_F(ButtonLabel, APressThatLeavesTheButtonIsNoClick) {
    const auto [label, background] = LabelAndBackground("btnNext");
    (void)background;
    // Well above the button's origin, in the button's own coordinates, so the point is off it
    // wherever the button is placed.
    const rt::Point outside = player->find("screen/btnNext")->localToGlobal({0, -120});
    // Tried in both directions, as a click needs both ends on the button. Next would request
    // game2, so the absence of that load shows that no click was made.
    EXPECT_FALSE(Loads(PressRelease(label, outside), "game2"));
    EXPECT_FALSE(Loads(PressRelease(outside, label), "game2"));
}

}  // namespace
}  // namespace shelltest
