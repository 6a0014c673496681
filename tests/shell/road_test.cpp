// The road of one lesson, end to end through the headless player, on the test asset tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Codes/Index.h"
#include "Fixture.h"
#include "Korvane/Common.h"
#include "TestScreen.h"
#include "player/Player.h"
#include "runtime/loader.h"

namespace shelltest {
namespace {

// Follows lesson 12 from the picker through its menu and screens and back, on a fixture tree with
// test screens. Tests send script lines to the player, then compare the lines it returns with the
// visible state, the service's folders and the counters that the test screens keep. A click acts
// at once, while a module it requests appears on a later tick; many checks sit on either side of
// that tick to pin down which part happens when. The last fixture leaves the start to its test,
// which needs another opening class in place first.
const std::string kLesson = "Volume8/lession12/";
// The ".." stays in the path on purpose: lines are compared as text, and the player prints the
// sound path as joined, not shortened.
const std::string kShared = kLesson + "../Shared/Sounds/";

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) {
        all += line + "\n";
    }
    return all;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Position of `line` in `lines`, or -1.
long At(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

// Holds a fixture tree and a started player, with shorthands for the usual steps. A test may still
// change files after SetUp, because menus and screens are read when they are opened.
class Road : public ::testing::Test {
  protected:
    volume8::Player::Options Options() const {
        volume8::Player::Options options;
        options.assets = fx.root();
        return options;
    }

    void SetUp() override { Start(); }

    void Start() {
        player = std::make_unique<volume8::Player>(Options());
        // Comes before start(), so the classes are known by the time a module names one of them.
        TestScreen::Register(player->runtime().classes());
        player->start();
    }

    std::vector<std::string> Run(const std::string& script) {
        auto result = player->run(script);
        EXPECT_EQ(result.status, 0) << Join(result.lines);
        return result.lines;
    }

    // Records a failure for an unknown path but still returns the empty pointer. The helpers and
    // most tests use the result straight away, so the path must name a clip that exists at that
    // moment.
    rt::ClipPtr Clip(const std::string& path) {
        auto clip = player->find(path);
        EXPECT_TRUE(clip) << "no clip " << path;
        return clip;
    }
    bool Logo() { return Clip("shell/mcLogo")->visible(); }
    rt::ClipPtr Container() { return Clip("menu/container"); }
    // The instance is looked up by runtime, so this is the same service object that the player's
    // shell works with.
    Korvane::Common& Service() { return *Korvane::Common::getInstance(player->runtime()); }

    // Lesson 12's menu, loaded.
    void OpenMenu() { Run("click shell/btn11\ntick"); }
    // Lesson 12's menu and the screen of section button `a`.
    void OpenSection(const std::string& a) {
        Run("click shell/btn11\ntick\nclick menu/" + a + "\ntick");
    }

    // Declared before the player, so the tree is still there while the player is being destroyed.
    Fixture fx;
    std::unique_ptr<volume8::Player> player;
};

TEST_F(Road, StartUpShowsThePickerWithItsOpeningPanel) {
    // Start-up output is kept by the player itself; Run returns just what its own script caused.
    const auto& lines = player->lines();
    EXPECT_TRUE(Has(lines, "fullscreen")) << Join(lines);
    EXPECT_EQ(Clip("shell/mcMenu")->currentFrame(), 8);
    EXPECT_EQ(Clip("shell/btnPage0/txt")->text(), "8-1");
    EXPECT_EQ(Clip("shell/btnPage1/txt")->text(), "8-2");
    for (int i = 0; i < 14; ++i) {
        EXPECT_TRUE(Clip("shell/mc" + std::to_string(i))->visible()) << i;
    }
    EXPECT_FALSE(Clip("shell/mcIntro1")->visible());
    EXPECT_TRUE(Clip("shell/mcIntro2")->visible());
    EXPECT_EQ(Clip("shell/mcIntro2/mcCloud/mc/txt")->text(), "8");
    EXPECT_FALSE(Logo());
    EXPECT_EQ(Service().contentDir, "Volume8/");
    EXPECT_EQ(Service().mainDir, "");

    Run("click shell/mcIntro2/btn");
    EXPECT_FALSE(Clip("shell/mcIntro2")->visible());
    // Compares the complete output: the exit button prints quit and nothing else, not even a click
    // sound.
    EXPECT_EQ(Run("click shell/btnExit"), std::vector<std::string>{"quit"});
}

TEST_F(Road, PageAndButtonGiveTheLessonNumber) {
    struct Case {
        int page;
        int btn;
        int lesson;
        int pickerFrame;
    };
    // The lesson is page * 14 + button + 1, so page 1 with button 11 is 26. The order also stays
    // on a page, goes back to page 0 and returns to page 1, so a page number left over from an
    // earlier case would show.
    for (const Case c : {Case{1, 13, 28, 88}, Case{1, 0, 15, 88}, Case{0, 0, 1, 8},
                         Case{0, 13, 14, 8}, Case{1, 11, 26, 88}}) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " btn" + std::to_string(c.btn));
        const auto page = Run("click shell/btnPage" + std::to_string(c.page));
        // A page press plays the click through lesson 1's folder, whatever the page.
        EXPECT_TRUE(Has(page, "sound: Volume8/lession1/../Shared/Sounds/Sd_DJ.mp3")) << Join(page);
        // The page press itself sets this folder, and the lesson press below replaces it. Testing
        // it in between shows that the two steps are separate.
        EXPECT_EQ(Service().mainDir, "Volume8/lession1/");
        EXPECT_EQ(Clip("shell/mcMenu")->currentFrame(), c.pickerFrame);

        const std::string folder = "Volume8/lession" + std::to_string(c.lesson) + "/";
        const auto press = Run("click shell/btn" + std::to_string(c.btn));
        EXPECT_TRUE(Has(press, "load: " + folder + "caidan.json")) << Join(press);
        EXPECT_EQ(Service().mainDir, folder);  // at once, before the menu has loaded
        // The tick lets the menu load, since its back button does not exist before that; going
        // back then frees the picker for the next case.
        Run("tick\nclick menu/btnBack");
    }
}

TEST_F(Road, MenuOpensWithItsInstructionAndTheLogo) {
    const auto lines = Run("click shell/btn11\ntick");
    EXPECT_TRUE(Has(lines, "loaded: Volume8/lession12/caidan.json")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + kLesson + "Sounds/Caidan_Intro.mp3")) << Join(lines);
    EXPECT_FALSE(Container()->visible());
    EXPECT_TRUE(Logo());
}

TEST_F(Road, MissingMenuNeverShowsAndKeepsTheLogoHidden) {
    // Removed after the player has started, which is early enough because the menu file is read on
    // the press.
    fx.remove("Volume8/lession5/caidan.json");
    Run("click shell/btn4\ntick 3");
    EXPECT_EQ(player->menu(), nullptr);
    EXPECT_FALSE(Logo());
    // The folder changes at the press, so it points to the lesson even though its menu did not
    // come up.
    EXPECT_EQ(Service().mainDir, "Volume8/lession5/");
}

TEST_F(Road, OneLessonFromPickerToScreensAndBack) {
    OpenMenu();

    // Section press: the screen loads into host; the logo follows the section.
    auto lines = Run("click menu/a2");
    EXPECT_TRUE(Has(lines, "trace: " + kLesson + "tanmi1")) << Join(lines);
    EXPECT_TRUE(Has(lines, "load: " + kLesson + "tanmi1.json"));
    // The section press leaves the menu's narration running. It is the title of the loaded screen
    // that stops it, as the next tick shows.
    EXPECT_FALSE(Has(lines, "sound-stop: " + kLesson + "Sounds/Caidan_Intro.mp3"));
    lines = Run("tick");
    // Loaded: the screen labels itself, asks for its title (stopping the menu narration).
    EXPECT_TRUE(Container()->visible());
    auto host = Clip("menu/container/host");
    ASSERT_EQ(host->numChildren(), 1u);
    auto tanmi1 = host->childAt(0);
    EXPECT_EQ(tanmi1, player->screen());
    EXPECT_EQ(std::static_pointer_cast<TestScreen>(tanmi1)->crtLes, "TanMi1");
    EXPECT_EQ(TestScreen::Count(*tanmi1, "inits"), 1);  // added to the stage twice, run once
    // At gives -1 for an absent line. The first half rules that out for the stop, and the second
    // then also fails for an absent title, since -1 is not greater than any position.
    const long stop = At(lines, "sound-stop: " + kLesson + "Sounds/Caidan_Intro.mp3");
    const long title = At(lines, "sound: " + kShared + "TanMi_Title.mp3");
    EXPECT_TRUE(stop >= 0 && title > stop) << Join(lines);
    EXPECT_TRUE(Logo());

    // Next: all sounds stop, the named module replaces the screen once loaded.
    lines = Run("click screen/btnNext");
    EXPECT_TRUE(Has(lines, "sound-stop: " + kShared + "TanMi_Title.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "load: " + kLesson + "tanmi2.json"));
    EXPECT_FALSE(Logo());
    EXPECT_EQ(host->childAt(0), tanmi1);  // the old screen stays until the new one is there
    lines = Run("tick");
    ASSERT_EQ(host->numChildren(), 1u);
    auto tanmi2 = host->childAt(0);
    EXPECT_NE(tanmi2, tanmi1);
    // The prefix has the colon, so "sound-stop: " lines are allowed here.
    for (const auto& line : lines) {
        EXPECT_EQ(line.rfind("sound: ", 0), std::string::npos) << "tanmi2 plays no title";
    }

    // The replaced screen is disposed of: its frame listener no longer runs.
    const int ticks = TestScreen::Count(*tanmi1, "ticks");
    Run("tick 5");
    EXPECT_EQ(TestScreen::Count(*tanmi1, "ticks"), ticks);
    EXPECT_GT(TestScreen::Count(*tanmi2, "ticks"), 0);

    // Prev towards tanmi1: the logo is hidden, then shown again.
    lines = Run("click screen/btnPrev\ntick");
    EXPECT_TRUE(Has(lines, "load: " + kLesson + "tanmi1.json"));
    EXPECT_TRUE(Logo());
    EXPECT_EQ(TestScreen::Count(*player->screen(), "inits"), 1);  // a fresh screen

    // Return: back at the lesson menu.
    lines = Run("click screen/btnReturn");
    EXPECT_TRUE(Has(lines, "unload: " + kLesson + "tanmi1.json")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + kShared + "Sd_DJ.mp3"));
    EXPECT_FALSE(Container()->visible());
    EXPECT_TRUE(Logo());

    // btnBack: back on the picker.
    lines = Run("click menu/btnBack");
    EXPECT_TRUE(Has(lines, "unload: " + kLesson + "caidan.json")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + kShared + "Sd_DJ.mp3"));
    // The menu has been taken out of its container, not hidden in it, unlike a screen on return,
    // which stays in its host.
    EXPECT_EQ(Clip("shell/lesContainer")->numChildren(), 0u);
    EXPECT_FALSE(Logo());
    // Going back does not reset the folder; it keeps the last lesson until another press changes
    // it.
    EXPECT_EQ(Service().mainDir, kLesson);
}

TEST_F(Road, LogoFollowsTheSection) {
    OpenMenu();
    const struct {
        const char* button;
        const char* title;
        bool logo;
    } cases[] = {{"a1", "Qingjing_Title", true},
                 {"a2", "TanMi_Title", true},
                 {"a3", "Game_Title", false},
                 {"a4", "Baobao_Title", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Run(std::string("click menu/") + c.button);
        EXPECT_EQ(Logo(), c.logo);  // at the press, before the screen has loaded
        const auto lines = Run("tick");
        EXPECT_TRUE(Has(lines, "sound: " + kShared + c.title + ".mp3")) << Join(lines);
        // Return shows the logo whatever the section. This also gives each case the same starting
        // point, so for a3 and a4 the hidden logo must come from their own press.
        Run("click screen/btnReturn");
        EXPECT_TRUE(Logo());
    }
}

TEST_F(Road, GoalsNarrationPlaysItsTwoSteps) {
    OpenMenu();
    auto lines = Run("click menu/mubiao");
    EXPECT_TRUE(Has(lines, "sound-stop: " + kLesson + "Sounds/Caidan_Intro.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + kShared + "Sd_Mubiao.mp3"));
    // Ends the shared introduction, and its end is what starts the lesson's own goals. Stopping it
    // early must not do so, which the next test covers.
    lines = Run("sounds-end");
    EXPECT_TRUE(Has(lines, "sound: " + kLesson + "Sounds/Caidan_Mubiao.mp3")) << Join(lines);
}

TEST_F(Road, StoppedGoalsIntroductionNeverLeadsToTheGoals) {
    OpenMenu();
    // A section press stops nothing; the new screen's title does.
    auto lines = Run("click menu/mubiao\nclick menu/a3");
    EXPECT_FALSE(Has(lines, "sound-stop: " + kShared + "Sd_Mubiao.mp3")) << Join(lines);
    // The order matters: the tick loads the screen, whose title stops the introduction, and only
    // then are the sounds ended. A completion handler still attached to the stopped sound would
    // start the goals here.
    lines = Run("tick\nsounds-end");
    EXPECT_TRUE(Has(lines, "sound-stop: " + kShared + "Sd_Mubiao.mp3")) << Join(lines);
    EXPECT_FALSE(Has(lines, "sound: " + kLesson + "Sounds/Caidan_Mubiao.mp3")) << Join(lines);

    // The click sound during the introduction, likewise.
    Run("click screen/btnReturn");
    // Called on the service directly, with no button between, so that the click sound is the one
    // thing that interrupts the introduction.
    Service().PlayMuBiao(true);
    Service().PlayDJ();
    lines = Run("sounds-end");
    EXPECT_FALSE(Has(lines, "sound: " + kLesson + "Sounds/Caidan_Mubiao.mp3")) << Join(lines);
}

TEST_F(Road, IntroButtonChangesStateOnlyWhenClicked) {
    OpenSection("a2");
    const std::string intro = "sound: " + kLesson + "Sounds/TanMi1_Intro.mp3";
    auto lines = Run("click screen/btnIntro");
    EXPECT_TRUE(Has(lines, intro)) << Join(lines);
    // Frame 2 goes with a played instruction, frame 1 with a stopped one. The button's frame tells
    // what its next click will do, not whether a sound is running.
    EXPECT_EQ(Clip("screen/btnIntro")->currentFrame(), 2);

    // Restart during the instruction: it stops, the click sounds, restart runs.
    lines = Run("click screen/btnRestart");
    EXPECT_TRUE(Has(lines, "sound-stop: " + kLesson + "Sounds/TanMi1_Intro.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + kShared + "Sd_DJ.mp3"));
    EXPECT_EQ(TestScreen::Count(*player->screen(), "restarts"), 1);
    // Restart silenced the instruction without touching the button, so it stays on frame 2. That
    // is why the next click counts as a stop although nothing is heard.
    EXPECT_EQ(Clip("screen/btnIntro")->currentFrame(), 2);

    // The next click is a stop, the one after plays again.
    lines = Run("sounds-end\nclick screen/btnIntro");
    EXPECT_FALSE(Has(lines, intro)) << Join(lines);
    EXPECT_EQ(Clip("screen/btnIntro")->currentFrame(), 1);
    EXPECT_TRUE(Has(Run("click screen/btnIntro"), intro));
}

TEST_F(Road, FeedbackPicksItsAnimationAtRandom) {
    OpenSection("a3");
    const struct {
        bool verdict;
        double r;
        const char* module;
    } cases[] = {{true, 0.0, "dui1"},   {true, 0.25, "dui2"}, {true, 0.6, "dui3"},
                 {true, 0.99, "dui4"},  {true, 1.0, "dui4"},  {false, 0.0, "cuo1"},
                 {false, 0.49, "cuo1"}, {false, 0.5, "cuo2"}, {false, 1.0, "cuo2"}};
    // The cases sit on the borders of equal shares: 0.25 * 4 = 1 already gives the second praise,
    // 0.49 * 2 = 0.98 still the first try-again. An r of exactly 1.0 would point one past the end
    // and must give the last animation instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // Sets the answer that the test screen's check hands on: true leads to a dui module, false
        // to a cuo module.
        player->screen()->fields().set("verdict", c.verdict);
        player->runtime().setRandomSource([r = c.r] { return r; });
        const auto lines = Run("click screen/btnCheck");
        EXPECT_TRUE(Has(lines, std::string("load: Volume8/Shared/Swfs/") + c.module + ".json"))
            << Join(lines);
        // Plays the animation to its end. Check ignores presses until then, so with fewer ticks
        // the next case would request no module.
        Run("tick " + std::to_string(Fixture::kFeedbackFrames + 1));
    }
}

TEST_F(Road, FeedbackDisablesCheckUntilItsLastFrame) {
    OpenSection("a3");
    // 0.6 * 4 = 2.4 selects the third praise, dui3, whose unload is expected below.
    player->runtime().setRandomSource([] { return 0.6; });
    auto screen = player->screen();
    auto check = Clip("screen/btnCheck");
    auto restart = Clip("screen/btnRestart");

    Run("click screen/btnCheck");
    EXPECT_EQ(TestScreen::Count(*screen, "checks"), 1);
    EXPECT_FALSE(check->mouseEnabled());
    // The last child is the topmost one. The cast gives null if that is some other kind of clip,
    // which the assertion then reports.
    auto loader = std::dynamic_pointer_cast<rt::Loader>(screen->children().back());
    ASSERT_TRUE(loader) << "the animation's loader lies on top of the screen";

    // A second press is ignored; the other buttons stay live.
    Run("click screen/btnCheck\nclick screen/btnRestart");
    EXPECT_EQ(TestScreen::Count(*screen, "checks"), 1);
    EXPECT_EQ(TestScreen::Count(*screen, "restarts"), 1);
    EXPECT_TRUE(restart->mouseEnabled());

    std::vector<std::string> lines;
    // Ends when Check is enabled again, or after 20 ticks so that a stuck animation fails the
    // test.
    for (int tick = 0; tick < 20 && !check->mouseEnabled(); ++tick) {
        // There is no content until the module has loaded. From then on, as long as Check is
        // disabled, the animation has to be on the screen and short of its last frame.
        if (loader->content()) {
            EXPECT_TRUE(screen->isChild(*loader));
            EXPECT_LT(loader->content()->currentFrame(), loader->content()->totalFrames());
        }
        // Overwritten on every pass, so after the loop it holds the output of the last tick alone.
        // The unload must therefore fall in the same tick that enables Check.
        lines = Run("tick");
    }
    EXPECT_TRUE(check->mouseEnabled());
    EXPECT_TRUE(Has(lines, "unload: Volume8/Shared/Swfs/dui3.json")) << Join(lines);
    EXPECT_FALSE(screen->isChild(*loader));
    Run("click screen/btnCheck");
    EXPECT_EQ(TestScreen::Count(*screen, "checks"), 2);
}

TEST_F(Road, ReturnWhilePraiseIsPlaying) {
    OpenSection("a3");
    // The tick loads the animation and sets it going, so the return below falls in the middle of
    // it.
    Run("click screen/btnCheck\ntick");
    auto screen = player->screen();
    auto loader = std::dynamic_pointer_cast<rt::Loader>(screen->children().back());
    ASSERT_TRUE(loader && loader->content());
    // Held here so that the frame can still be read after the animation has left the screen.
    auto animation = loader->content();
    ASSERT_TRUE(animation->isPlaying());

    const auto lines = Run("click screen/btnReturn");
    EXPECT_TRUE(Has(lines, "unload: " + kLesson + "game1.json")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + kShared + "Sd_DJ.mp3"));
    EXPECT_FALSE(Container()->visible());
    EXPECT_TRUE(Logo());
    // The animation stopped with the screen.
    const int frame = animation->currentFrame();
    Run("tick 10");
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->currentFrame(), frame);

    // The menu goes on: another section opens.
    Run("click menu/a1\ntick");
    EXPECT_TRUE(Container()->visible());
    EXPECT_EQ(Clip("menu/container/host")->numChildren(), 1u);
}

TEST_F(Road, ScreenLoadPendingAtReturnIsNotShown) {
    OpenSection("a3");
    auto game1 = player->screen();
    // Next requests game2 and Return follows before any tick, so the load is still pending when
    // the menu comes back. The ticks afterwards give it time to arrive if it had not been dropped.
    auto lines = Run("click screen/btnNext\nclick screen/btnReturn\ntick 3");
    EXPECT_FALSE(Has(lines, "loaded: " + kLesson + "game2.json")) << Join(lines);
    EXPECT_FALSE(Container()->visible());
    EXPECT_TRUE(Logo());
    // Return hides the container but leaves the old screen in place, so the player still reports
    // game1.
    EXPECT_EQ(player->screen(), game1);
    // Ending the sounds and ticking once more would bring out a title that had been left waiting.
    EXPECT_FALSE(Has(Run("sounds-end\ntick"), "sound: " + kShared + "Game_Title.mp3"));
}

TEST_F(Road, NextWithoutTargetOnlyTraces) {
    OpenSection("a3");
    Run("click screen/btnNext\ntick\nclick screen/btnNext\ntick");
    // Two presses lead from game1 over game2 to game3, the screen without a next module. The
    // assertion makes sure the test is there before it judges the empty output.
    ASSERT_EQ(player->screen()->symbol()->className, "test.game3");
    const auto lines = Run("click screen/btnNext\ntick");
    // The whole output is compared, so a load, a stopped sound or a click sound would fail the
    // test as well.
    EXPECT_EQ(lines, std::vector<std::string>{"trace: url is empty"});
}

TEST_F(Road, ScreenLackingAButtonStopsItsSetUpThere) {
    // The list leaves out btnReturn, which the screen looks for after the two buttons that are
    // present.
    fx.writeScreen("baobao", {"btnIntro", "btnCheck"});
    const auto lines = Run("click shell/btn11\ntick\nclick menu/a4\ntick");
    EXPECT_TRUE(Has(lines, "trace: test.baobao: missing clip btnReturn")) << Join(lines);
    EXPECT_FALSE(Has(lines, "sound: " + kShared + "Baobao_Title.mp3"));
    // The set-up breaks off at the absent clip, before the point where the screen counts itself as
    // initialised and asks for its title.
    EXPECT_EQ(TestScreen::Count(*player->screen(), "inits"), 0);
    EXPECT_TRUE(Container()->visible());  // the application goes on
    // What was wired before the missing clip works.
    EXPECT_TRUE(Has(Run("click screen/btnIntro"), "sound: " + kLesson + "Sounds/Baobao_Intro.mp3"));
}

// Overrides SetUp with an empty one, so no player is started and the test can register its own
// opening class first.
class OpeningVariant : public Road {
  protected:
    void SetUp() override {}
};

TEST_F(OpeningVariant, ShowsTheIntroClipForOneSecond) {
    player = std::make_unique<volume8::Player>(Options());
    // Must come before start(), which creates the shell's class. The factory passes true to select
    // the opening with the intro clip instead of the panel.
    player->runtime().classes().add("Index", [] { return std::make_shared<Codes::Index>(true); });
    player->start();
    EXPECT_TRUE(Clip("shell/mcIntro1")->visible());
    EXPECT_FALSE(Clip("shell/mcIntro2")->visible());
    EXPECT_EQ(Clip("shell/mcIntro2/mcCloud/mc/txt")->text(), "");
    // Turns one second into ticks: at a frame rate of 25 a frame lasts 40 ms, a second is 25
    // ticks, and the first run is 23.
    const double frameMs = 1000.0 / player->runtime().stageInfo().frameRate;
    const int before = static_cast<int>(1000.0 / frameMs) - 2;
    Run("tick " + std::to_string(before));
    EXPECT_TRUE(Clip("shell/mcIntro1")->visible());
    // Three more ticks pass the one-second mark, to tick 26 in the example above. Stopping two
    // short and ending one beyond leaves room for rounding while still pinning the moment closely.
    Run("tick 3");
    EXPECT_FALSE(Clip("shell/mcIntro1")->visible());
}

}  // namespace
}  // namespace shelltest
