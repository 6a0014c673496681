// Pointer input as a child's hand gives it, beyond the table plays: things clicked as a whole
// click wherever on their drawing they are pressed and released, and what is not one thing
// (a palette and the copies it makes) never turns a press and a release into a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LessonPlay.h"

namespace lessontest {
namespace {

class Hand : public OnTree<> {};

// A point on the thing's border, above its word; and the centre of its word (its text field).
struct Spots {
    rt::Point border;
    rt::Point word;
};
Spots SpotsOf(const rt::Clip& thing) {
    const auto box = thing.bounds();
    const auto& children = thing.children();
    const auto label = std::find_if(children.begin(), children.end(),
                                    [](const rt::ClipPtr& c) { return c->isTextField(); });
    const rt::ClipPtr txt = label != children.end() ? *label : nullptr;
    const auto word = txt ? txt->bounds() : std::nullopt;
    EXPECT_TRUE(box && word) << thing.name() << " has no word to press on";
    if (!box || !word) {
        return {};
    }
    return {{box->x + box->width / 2, box->y + 3},
            {word->x + word->width / 2, word->y + word->height / 2}};
}

struct WholeClick {
    int lesson;
    const char* module;  // "" for the lesson menu
    const char* path;
    const char* before;  // commands that make the click count (a gate, a first stage)
};

// The section cards (pictures on them), the step buttons of two explorations, a month card.
const WholeClick kWholeClicks[] = {
    {1, "", "menu/a1", ""},
    {1, "", "menu/a3", ""},
    {2, "", "menu/a2", ""},
    {2, "", "menu/a4", ""},
    {10, "tanmi1", "screen/btn0", ""},
    {10, "tanmi1", "screen/btn1", "click screen/btn0\ntick 2"},
    {13, "tanmi1", "screen/btnT1", ""},
    {4, "game6", "screen/btn1", "click screen/color0"},
};

// What a plain click on the centre does, the split click does too, either way round.
TEST_F(Hand, AThingPressedOnItsWordAndReleasedOnItsBorderIsClicked) {
    for (const WholeClick& c : kWholeClicks) {
        for (const bool wordFirst : {true, false}) {
            SCOPED_TRACE(std::to_string(c.lesson) + " " + c.module + " " + c.path +
                         (wordFirst ? ": word, then border" : ": border, then word"));
            const auto reach = [&](LessonPlay& play) {
                if (*c.module) {
                    ASSERT_TRUE(play.Open(c.module));
                }
                if (*c.before) {
                    play.Run(c.before);
                }
            };
            LessonPlay centre(c.lesson);
            reach(centre);
            const Snapshot before = centre.State();
            const auto clicked = centre.Run(std::string("click ") + c.path + "\ntick 2");
            EXPECT_TRUE(!clicked.empty() || centre.State() != before) << "the click did nothing";
            LessonPlay split(c.lesson);
            reach(split);
            const rt::ClipPtr thing = split.Player().find(c.path);
            ASSERT_TRUE(thing);
            const Spots s = SpotsOf(*thing);
            EXPECT_EQ(split.Player().runtime().clipUnder(s.border), thing.get());
            const rt::Point down = wordFirst ? s.word : s.border;
            const rt::Point up = wordFirst ? s.border : s.word;
            const auto lines = split.Run("press " + At(down) + "\nmove " + At(up) + "\nrelease " +
                                         At(up) + "\ntick 2");
            EXPECT_EQ(lines, clicked);
            EXPECT_EQ(split.State(), centre.State()) << Describe(split.State());
        }
    }
}

// The picker's page buttons: pressed on "8-2" and released on the button's rim, page 2 shows.
TEST_F(Hand, APageButtonPressedOnItsWordAndReleasedOnItsRimTurnsThePage) {
    volume8::Player player({.assets = LessonPlay::AssetDir(), .seed = 8});
    player.start();
    player.run("click shell/mcIntro2/btn");
    const rt::ClipPtr menu = player.find("shell/mcMenu");
    for (const auto& [button, frame] : {std::pair{"shell/btnPage1", 88}, {"shell/btnPage0", 8}}) {
        SCOPED_TRACE(button);
        const Spots s = SpotsOf(*player.find(button));
        std::ostringstream script;
        script << "press " << At(s.word) << "\nrelease " << At(s.border) << "\n";
        ASSERT_EQ(player.run(script.str()).status, volume8::Player::kOk);
        EXPECT_EQ(menu->currentFrame(), frame);
    }
}

// The check button takes its children out of pointer input while a feedback plays and gives
// them the pointer again after it: still a press on its word and a release on its rim check.
TEST_F(Hand, TheCheckButtonStaysOneThingAfterItsFeedback) {
    LessonPlay play(1);
    ASSERT_TRUE(play.Open("game3"));
    const rt::ClipPtr check = play.Clip("btnCheck");
    const auto feedbackAfterSplitPress = [&] {
        const Spots s = SpotsOf(*check);
        play.Run("press " + At(s.word) + "\nmove " + At(s.border) + "\nrelease " + At(s.border));
        for (int tick = 0; tick < 300 && !check->mouseEnabled(); ++tick) {
            play.Run("tick");
        }
        return std::count_if(play.Since().begin(), play.Since().end(), [](const std::string& l) {
            return l.rfind("load: Volume8/Shared/Swfs/cuo", 0) == 0;
        });
    };
    EXPECT_EQ(feedbackAfterSplitPress(), 1);
    EXPECT_TRUE(check->mouseChildren()) << "the feedback gave its children the pointer again";
    EXPECT_EQ(feedbackAfterSplitPress(), 2);
}

// A press on one palette item and a release on another, or on the copy it made (the press
// drags the copy away from the item), are no click of the screen that holds them.
TEST_F(Hand, PaletteAndCopiesMakeNoClickOfTheirScreen) {
    LessonPlay play(7);
    ASSERT_TRUE(play.Open("game5"));
    int clicks = 0;
    play.Screen()->addListener(rt::events::kClick, [&](rt::Event&) { ++clicks; });
    const rt::Point first = play.Centre(play.Clip("btn0"));
    const rt::Point second = play.Centre(play.Clip("btn1"));
    play.Run("press " + At(first) + "\nmove " + At(second) + "\nrelease " + At(second));
    EXPECT_EQ(clicks, 0) << "released on another item";
    play.Run("press " + At(first) + "\nrelease " + At(first));
    EXPECT_EQ(clicks, 0) << "released on the copy it made";
    ASSERT_EQ(play.Clip("host")->numChildren(), 2u);
}

}  // namespace
}  // namespace lessontest
