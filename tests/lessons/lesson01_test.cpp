// Lesson 1 played on the placeholder tree: shapes onto their outlines, the two puzzles, the
// free shapes with their turns, the reveal views of tanmi1 and the shape panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "PieceMoves.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

constexpr int kLesson = 1;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Shape i onto outline order[i].
std::string Shapes(const std::vector<int>& order) {
    return Placed("btn", "area", order);
}

const ScriptScenario kPlays[] = {
    {"baobao", "every shape on its outline", {}, Shapes({0, 1, 2, 3, 4, 5}), kPraise},
    {"baobao", "the two squares swapped", {}, Shapes({1, 0, 2, 3, 4, 5}), kPraise},
    {"baobao", "circle and triangle swapped", {}, Shapes({0, 1, 3, 2, 4, 5}), kTryAgain},
    {"baobao", "the star left at home", {}, Shapes({0, 1, 2, 3, -1, 5}), kTryAgain},
    {"game1", "the boat put together", {}, Shapes({0, 1, 2, 3, 4, 5, 6}), kPraise},
    {"game1", "the two big triangles swapped", {}, Shapes({1, 0, 2, 3, 4, 5, 6}), kTryAgain},
    {"game1",
     "the parallelogram dropped off every outline",
     {},
     Shapes({0, 1, 2, 3, 4, 5, -1}) + DragPoint({920, 540}, 640, 470),
     kTryAgain},
    {"game2", "every piece over its own outline", {}, Shapes({0, 1, 2, 3, 4, 5, 6}), kPraise},
    {"game2",
     "small triangles swapped and squares 5, 4, 6",
     {},
     Shapes({0, 2, 1, 3, 5, 4, 6}),
     kPraise},
    {"game2", "squares in the last order of all", {}, Shapes({0, 1, 2, 3, 6, 5, 4}), kPraise},
    {"game2", "piece 0 over area 3", {}, Shapes({3, 1, 2, 0, 4, 5, 6}), kTryAgain},
    {"game2", "a square left at home", {}, Shapes({0, 1, 2, 3, 4, 5, -1}), kTryAgain},
    {"game3", "every shape on its outline", {}, Shapes({0, 1, 2, 3, 4, 5}), kPraise},
    {"game3", "circle and square swapped", {}, Shapes({1, 0, 2, 3, 4, 5}), kTryAgain},
    {"game4", "all seven on their outlines", {}, Shapes({0, 1, 2, 3, 4, 5, 6}), kPraise},
    {"game4", "the last one missing", {}, Shapes({0, 1, 2, 3, 4, 5, -1}), kTryAgain},
};

class Lesson01 : public OnTree<> {};

class Lesson01Plays : public Lesson01, public ::testing::WithParamInterface<ScriptScenario> {};

TEST_P(Lesson01Plays, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson01Plays, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// The free shapes of qingjing and tanmi1: Turn does nothing before a shape is released, then
// turns the last one released by 15 degrees a press; restart brings all home, unturned.
TEST_F(Lesson01, FreeShapesTurnInStepsOf15) {
    for (const char* module : {"qingjing", "tanmi1"}) {
        SCOPED_TRACE(module);
        LessonPlay play(kLesson);
        ASSERT_TRUE(play.Open(module));
        const Snapshot start = play.State();
        play.Run("click screen/btnRotate");
        EXPECT_EQ(play.State(), start) << "no shape moved yet: nothing turns";

        const rt::ClipPtr shape = play.Clip("btn4");
        const double homeX = shape->x();
        play.Run(DragPoint(play.Centre(shape), 300, 300));
        EXPECT_NE(shape->x(), homeX) << "the shape follows the pointer";
        play.Run("click screen/btnRotate\nclick screen/btnRotate");
        EXPECT_DOUBLE_EQ(shape->rotation(), 30);
        EXPECT_DOUBLE_EQ(play.Clip("btn5")->rotation(), 0);

        play.Restart();
        EXPECT_EQ(play.State(), start) << Describe(play.State());
    }
}

// game1 snaps a piece whose registration point ends on its outline's shape. Let go a little
// off (a good third of the outline's half-size, each way), as a hand lets go of a piece over
// its outline, every piece still snaps: each point sits in the middle of its picture.
TEST_F(Lesson01, Game1PiecesLetGoALittleOffTheirOutlinesSnap) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game1"));
    const rt::Point directions[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 7; ++i) {
        const rt::ClipPtr piece = play.Clip("btn" + std::to_string(i));
        const rt::ClipPtr area = play.Clip("area" + std::to_string(i));
        const auto box = area->bounds();
        ASSERT_TRUE(piece && box);
        const rt::Point centre = play.Centre(area);
        for (const rt::Point& d : directions) {
            SCOPED_TRACE("piece " + std::to_string(i) + " towards " + At(d));
            const double dx = area->x() - centre.x + d.x * 0.36 * box->width / 2;
            const double dy = area->y() - centre.y + d.y * 0.36 * box->height / 2;
            play.Run("drag screen/btn" + std::to_string(i) + " screen/area" + std::to_string(i) +
                     " " + At({dx, dy}));
            EXPECT_EQ(piece->x(), area->x());
            EXPECT_EQ(piece->y(), area->y());
        }
    }
}

TEST_F(Lesson01, Tanmi1ViewsOpenAndCloseAndRestartClosesThem) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    const struct {
        const char* what;
        const char* command;
        int frame;
    } steps[] = {
        {"A opens its view", "click screen/btnA0", 2},
        {"B switches straight to its own", "click screen/btnA1", 3},
        {"B again closes it", "click screen/btnA1", 1},
        {"A opens again", "click screen/btnA0\ntick 3", 2},
        {"A again closes it", "click screen/btnA0", 1},
        {"B opens", "click screen/btnA1", 3},
        {"A from B's view opens A's", "click screen/btnA0", 2},
        {"restart closes the view", "click screen/btnRestart", 1},
    };
    EXPECT_EQ(mc->currentFrame(), 1);
    for (const auto& step : steps) {
        play.Run(step.command);
        EXPECT_EQ(mc->currentFrame(), step.frame) << step.what;
    }
}

TEST_F(Lesson01, Tanmi2ShapesCopyUpToTheirLimitsAndComeBackAtRestart) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(host);
    play.Run("click screen/btnMenu");
    const auto copy = [&](int item, double x) {
        play.Run(DragPoint(play.Centre(play.Clip("panelHost/btn" + std::to_string(item))), x, 300));
    };

    copy(3, 150);  // the oblong: one copy
    EXPECT_FALSE(play.Clip("panelHost/btn3")->visible()) << "limit 1: hidden after one copy";
    EXPECT_FALSE(play.Clip("panelHost/lim3")->visible()) << "its limit label goes with it";
    ASSERT_EQ(host->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(host->children()[0]->scaleX(), 1.2) << "unlabelled copies take 1.2";
    for (int i = 0; i < 3; ++i) {
        copy(1, 250 + 100 * i);  // the circle: four copies
    }
    EXPECT_TRUE(play.Clip("panelHost/btn1")->visible());
    EXPECT_TRUE(play.Clip("panelHost/lim1")->visible());
    copy(1, 550);
    EXPECT_FALSE(play.Clip("panelHost/btn1")->visible()) << "limit 4: hidden after four";
    EXPECT_FALSE(play.Clip("panelHost/lim1")->visible());
    EXPECT_EQ(host->numChildren(), 5u);

    play.Run("click screen/btnRotate");
    for (const auto& made : host->children()) {
        // Turn acts on the copy released last, at x 550, only.
        EXPECT_DOUBLE_EQ(made->rotation(), made->x() == 550 ? 45 : 0) << "copy at " << made->x();
    }

    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_TRUE(play.Clip("panelHost/btn3")->visible());
    EXPECT_TRUE(play.Clip("panelHost/btn1")->visible());
    EXPECT_TRUE(play.Clip("panelHost/lim3")->visible());
    EXPECT_TRUE(play.Clip("panelHost/lim1")->visible());
    EXPECT_FALSE(play.Clip("panelHost")->visible()) << "the panel closes";
}

}  // namespace
}  // namespace lessontest
