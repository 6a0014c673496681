// Lesson 3 played on the placeholder tree: the placing, ordering, marking and colouring games
// by a table of plays; the silent reveal of tanmi1 and the replays of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Feeds scripted pointer input to the screens of lesson 3 and checks what comes of it. Games that
// end in a verdict are rows of one table, each naming the feedback it expects, and share a single
// parameterised test. What gives no verdict, such as a clip's frame, a resting position or
// silence, has its own test that reads the clips and trace lines after each step.
constexpr int kLesson = 3;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Ball clicks in game3 count only after this one, as the row with the big ball before the box
// shows. The closing newline lets further commands be appended directly.
const std::string kGate = "click screen/color0\n";

// The wrong rows fix what each game judges. In game1 and game5 one item decides: the bird in
// area0, the key in area2, wherever the others lie, even in the same place. game4 needs both items
// right. In game2 the order is read by slot, so "2 1 3" puts item 2 in slot 0 and item 1 in slot
// 1. In game6 the star alone must be painted, in whichever of the tried colours, and repainting it
// does no harm.
const ScriptScenario kPlays[] = {
    {"baobao", "the lid on the round box", {}, DragTo("btn0", "area0"), kPraise},
    {"baobao", "the lid on the square box", {}, DragTo("btn0", "area1"), kTryAgain},
    {"baobao", "the lid on the triangle box", {}, DragTo("btn0", "area2"), kTryAgain},
    {"baobao",
     "the lid dropped beside the boxes",
     {},
     "press 512 560\nmove 512 450\nrelease 512 450",
     kTryAgain},
    {"game1", "only the bird home", {}, DragTo("btn2", "area0"), kPraise},
    {"game1",
     "the fish in the nest with the bird",
     {},
     DragTo("btn2", "area0") + DragTo("btn0", "area0"),
     kPraise},
    {"game1",
     "every animal in a wrong home but the bird",
     {},
     DragTo("btn0", "area2") + DragTo("btn1", "area3") + DragTo("btn3", "area1") +
         DragTo("btn2", "area0"),
     kPraise},
    {"game1", "the cat in the nest", {}, DragTo("btn3", "area0"), kTryAgain},
    {"game1", "the bird in the pond", {}, DragTo("btn2", "area1"), kTryAgain},
    {"game2", "1 2 3", {Put(1, 0), Put(2, 1), Put(3, 2)}, "", kPraise},
    {"game2", "2 1 3", {Put(2, 0), Put(1, 1), Put(3, 2)}, "", kTryAgain},
    {"game2", "3 left at home", {Put(1, 0), Put(2, 1)}, "", kTryAgain},
    {"game3", "the big ball", {}, kGate + "click screen/btn2", kPraise},
    {"game3", "the middle ball", {}, kGate + "click screen/btn1", kTryAgain},
    {"game3",
     "the big and the small ball",
     {},
     kGate + "click screen/btn2\nclick screen/btn0",
     kTryAgain},
    {"game3", "the big ball before the box", {}, "click screen/btn2", kTryAgain},
    {"game4",
     "moon at night sun by day",
     {},
     DragTo("btn1", "area0") + DragTo("btn0", "area1"),
     kPraise},
    {"game4",
     "sun at night moon by day",
     {},
     DragTo("btn0", "area0") + DragTo("btn1", "area1"),
     kTryAgain},
    {"game4",
     "the moon at night the sun on a meadow",
     {},
     DragTo("btn1", "area0") + DragTo("btn0", "area3"),
     kTryAgain},
    {"game4",
     "both on the meadows",
     {},
     DragTo("btn1", "area2") + DragTo("btn0", "area3"),
     kTryAgain},
    {"game5", "only the key in the lock", {}, DragTo("btn0", "area2"), kPraise},
    {"game5",
     "the spoon in the lock with the key",
     {},
     DragTo("btn0", "area2") + DragTo("btn2", "area2"),
     kPraise},
    {"game5", "the key in the drawer", {}, DragTo("btn0", "area0"), kTryAgain},
    {"game5", "the sock in the lock", {}, DragTo("btn1", "area2"), kTryAgain},
    {"game6", "a red star", {}, Paint(0, "a", {0}), kPraise},
    {"game6", "a yellow star", {}, Paint(3, "a", {0}), kPraise},
    {"game6",
     "a green star after a blue one",
     {},
     Paint(1, "a", {0}) + Paint(2, "a", {0}),
     kPraise},
    {"game6", "the star left white", {}, "", kTryAgain},
    {"game6", "the star and the square", {}, Paint(1, "a", {0, 2}), kTryAgain},
    {"game6", "the circle only", {}, Paint(0, "a", {1}), kTryAgain},
};

class Lesson03 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson03, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson03, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// These tests run without a table row, so GetParam must not be called in them.
class Lesson03Screen : public Lesson03 {};

TEST_F(Lesson03Screen, BaobaoLidDroppedOutsideStaysWhereItFell) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("baobao"));
    // Both coordinates change, from 512,560 to 500,450, so a lid that went home or followed the
    // pointer along one axis only would be caught.
    play.Run("press 512 560\nmove 500 450\nrelease 500 450");
    EXPECT_EQ(play.Clip("btn0")->x(), 500);
    EXPECT_EQ(play.Clip("btn0")->y(), 450);
}

TEST_F(Lesson03Screen, Tanmi1RevealsSilentlyOnce) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    EXPECT_EQ(mc->currentFrame(), 1);
    // The second press shows that the button is no toggle: the view stays on frame 2.
    for (int press = 0; press < 2; ++press) {
        const auto lines = play.Run("click screen/btn0\ntick 3");
        for (const auto& line : lines) {
            // Matching at the start of the line without a colon covers both "sound:" and
            // "sound-stop:".
            EXPECT_NE(line.rfind("sound", 0), 0u) << line;
        }
        EXPECT_EQ(mc->currentFrame(), 2);
    }
    // Its instruction button is placed but has no action.
    ASSERT_TRUE(play.Clip("btnIntro"));
    for (const auto& line : play.Run("click screen/btnIntro")) {
        EXPECT_NE(line.rfind("sound:", 0), 0u) << line;
    }
    play.Restart();
    EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(Lesson03Screen, Tanmi2EachPictureReplaysItself) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const auto btn = [&](int i) { return play.Clip("btn" + std::to_string(i)); };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(btn(i)->currentFrame(), 1) << "btn" << i;
    }
    // Ten ticks take the picture well past frame 2, so that a replay started afterwards can be
    // told by its lower frame number.
    play.Run("click screen/btn1\ntick 10");
    const int running = btn(1)->currentFrame();
    EXPECT_GT(running, 2);
    EXPECT_EQ(btn(0)->currentFrame(), 1) << "the others are not touched";
    EXPECT_EQ(btn(2)->currentFrame(), 1);

    // Clicked again while it runs: from frame 2 once more.
    play.Run("click screen/btn1\ntick");
    EXPECT_LT(btn(1)->currentFrame(), running);
    // More ticks than the picture needs: it must rest on its last frame and not loop.
    play.Run("tick 60");
    EXPECT_EQ(btn(1)->currentFrame(), btn(1)->totalFrames()) << "stops at its end";

    // Restart arrives while btn3 is still running and btn1 rests at its end. The ticks after it
    // matter: a restart that only rewound btn3 without stopping it would leave frame 1 again.
    play.Run("click screen/btn3\ntick 5");
    play.Restart();
    play.Run("tick 5");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(btn(i)->currentFrame(), 1) << "btn" << i;
    }
}

}  // namespace
}  // namespace lessontest
