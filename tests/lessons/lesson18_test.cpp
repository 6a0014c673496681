// Lesson 18 played on the placeholder tree: the pictures onto their hidden places of baobao,
// the links, tiles, marks and the grid of 100 by a table of plays; the counting reveal of
// tanmi1 with its own sound, and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 18 in two ways: fixed rows go through Play for a verdict, and the Lesson18Screen
// tests open a screen themselves to look at frames, positions, alpha and sound lines. The answer
// to game6 is not written down here; RowsShown reads it off the opened screen as a length and a
// swatch for each row, PaintRows turns that into clicks, and the test spoils copies of it to get
// the wrong answers. The script helpers only build text, so nothing happens until that text is
// run.
constexpr int kLesson = 18;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// baobao: picture a<k> onto the place b<k>.
std::string Pictures(const std::vector<std::pair<int, int>>& moves) {
    // Moves are run in the order given, and each DragTo ends its own last line, so the pieces can
    // simply be joined. No moves give an empty script.
    std::string script;
    for (const auto& [a, b] : moves) {
        script += DragTo("a" + std::to_string(a), "b" + std::to_string(b));
    }
    return script;
}

// game6 as the screen shows it: each row of ten cells has a dot in its colour and the number
// of cells to colour beside it.
struct GridRow {
    // Stays 0 when no number is found beside the row, which the lower bound of 2 in the game6 test
    // then catches.
    int run = 0;
    int swatch = -1;  // btnC<swatch> shows the dot's colour
};

// The centre y of a stage rectangle.
double MidY(const rt::Rect& box) {
    return box.y + box.height / 2;
}

// Finds each row by height alone: the centre of its first cell is the reference, and a number or
// dot belongs to the row when its own centre lies less than 20 away. The screen must be open, and
// its current frame must be the one that draws the dots.
std::vector<GridRow> RowsShown(LessonPlay& play) {
    const rt::ClipPtr screen = play.Screen();
    std::vector<GridRow> rows(10);
    for (int row = 0; row < 10; ++row) {
        // Cells are numbered row by row, ten to a row, so row 3 is measured at b30.
        const double y = play.Centre(play.Clip("b" + std::to_string(10 * row))).y;
        const auto near = [&](double other) { return std::abs(other - y) < 20; };
        for (const rt::ClipPtr& child : screen->children()) {
            const auto box = child->bounds();
            // The box is tested before it is read, since a child may have no bounds. The limit on
            // x keeps to text at the left of the stage; std::stoi throws on text that doesn't
            // start with a number, so this filter must let only the row numbers through.
            if (child->isTextField() && box && near(MidY(*box)) && box->x < 260) {
                rows[static_cast<std::size_t>(row)].run = std::stoi(child->text());
            }
        }
        // The dots are shapes drawn by the screen itself, not child clips. Their boxes are in the
        // screen's own coordinates and have to be turned into stage coordinates before they are
        // compared with y.
        for (const rt::Shape* dot : screen->currentShapes()) {
            if (dot->kind != rt::Shape::Kind::Ellipse || !dot->fill ||
                !near(screen->localToGlobal({0, MidY(dot->box)}).y)) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                for (const rt::Shape* paint :
                     play.Clip("btnC" + std::to_string(c))->currentShapes()) {
                    // A dot has no name that tells its colour, so it is matched by fill with what
                    // each swatch draws on its current frame. Shapes without a fill were skipped
                    // above, so that a missing fill can't count as a match.
                    if (paint->fill == dot->fill) {
                        rows[static_cast<std::size_t>(row)].swatch = c;
                    }
                }
            }
        }
    }
    return rows;
}

// Each row coloured from its first cell, `run` cells long, after its swatch is chosen.
std::string PaintRows(const std::vector<GridRow>& rows) {
    // Needs a swatch from 0 to 2 and a run from 1 to 10; a longer run would spill into the next
    // row's cells.
    std::string script;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const GridRow& r = rows[static_cast<std::size_t>(row)];
        // The swatch goes before its cells because a cell takes the colour that is current when it
        // is clicked.
        script += "click screen/btnC" + std::to_string(r.swatch) + "\n";
        // Clicks includes its last number, hence the minus one: row 3 with a run of 4 clicks b30
        // to b33.
        script += Clicks("b", 10 * row, 10 * row + r.run - 1);
    }
    return script;
}

// game1 wants both halves, the links and the pictures. They are kept apart so that a row can spoil
// one half and leave the other right.
const std::string kGame1Links = Links({{0, 3}, {1, 5}, {2, 4}});
const std::string kGame1Pieces = DragTo("b2", "a0") + DragTo("b0", "a1") + DragTo("b1", "a2");

// In baobao one right picture is enough and the rest may stay at home, but a wrong one or an empty
// board fails. In the linking games a new link from the same start replaces the old one: {0, 3}
// followed by {0, 5} leaves only the second. game4 ignores taps made before color0 and accepts the
// one right basket only when no other is marked.
const ScriptScenario kPlays[] = {
    {"baobao", "one ball on place 1, the others at home", {}, Pictures({{1, 1}}), kPraise},
    {"baobao",
     "every picture on its place",
     {},
     Pictures({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}),
     kPraise},
    {"baobao",
     "four right and two balls on place 3",
     {},
     Pictures({{1, 1}, {2, 3}, {4, 4}, {5, 5}}),
     kTryAgain},
    {"baobao", "no picture on any place", {}, "", kTryAgain},
    {"game1", "the pairs linked and the pictures placed", {}, kGame1Links + kGame1Pieces, kPraise},
    {"game1",
     "the pairs linked, two pictures swapped",
     {},
     kGame1Links + DragTo("b0", "a0") + DragTo("b2", "a1") + DragTo("b1", "a2"),
     kTryAgain},
    {"game1",
     "the pictures placed, one pair missing",
     {},
     Links({{0, 3}, {1, 5}}) + kGame1Pieces,
     kTryAgain},
    {"game2", "2, 8 and 6 linked to their dots", {}, Links({{0, 5}, {1, 3}, {2, 4}}), kPraise},
    {"game2",
     "a wrong link replaced by the right one",
     {},
     Links({{0, 3}, {0, 5}, {1, 3}, {2, 4}}),
     kPraise},
    {"game2", "8 and 6 swapped", {}, Links({{0, 5}, {1, 4}, {2, 3}}), kTryAgain},
    {"game2",
     "a link cancelled by a second tap",
     {},
     Links({{0, 5}, {1, 3}}) + "click screen/btn2\nclick screen/btn2\n",
     kTryAgain},
    {"game3",
     "each count under its picture",
     {Put(4, 0), Put(1, 1), Put(7, 2), Put(3, 3), Put(6, 4), Put(5, 5)},
     "",
     kPraise},
    {"game3",
     "7 and 6 swapped",
     {Put(4, 0), Put(1, 1), Put(6, 2), Put(3, 3), Put(7, 4), Put(5, 5)},
     "",
     kTryAgain},
    {"game4", "the basket of 7 marked", {}, "click screen/color0\nclick screen/btn1", kPraise},
    {"game4",
     "the basket of 7 tapped before the crayons",
     {},
     "click screen/btn1\nclick screen/btn1\nclick screen/btn1",
     kTryAgain},
    {"game4", "the basket of 9 marked", {}, "click screen/color0\nclick screen/btn2", kTryAgain},
    {"game4",
     "two baskets marked",
     {},
     "click screen/color0\nclick screen/btn1\nclick screen/btn0",
     kTryAgain},
    {"game5",
     "each row's count",
     {Put(2, 0), Put(9, 1), Put(1, 2), Put(7, 3), Put(3, 4), Put(4, 5)},
     "",
     kPraise},
    {"game5",
     "the last box empty",
     {Put(2, 0), Put(9, 1), Put(1, 2), Put(7, 3), Put(3, 4)},
     "",
     kTryAgain},
};

class Lesson18 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson18, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson18, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson18Screen : public OnTree<> {};

TEST_F(Lesson18Screen, BaobaoPlacesHideAndEachCheckJudgesTheBoardAsItIs) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("baobao"));
    // The places are hidden by set-up that runs on the first tick, so their alpha can't be read
    // straight after Open.
    play.Run("tick");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(play.Clip("b" + std::to_string(k))->alpha(), 0) << "b" << k;
    }
    play.Run(Pictures({{3, 3}}));
    EXPECT_EQ(play.Check(), Feedback::Praise);
    play.Restart();
    EXPECT_EQ(play.Check(), Feedback::TryAgain) << "nothing of the right check carries over";

    // Dropped across places 1 and 2: onto place 1, which no longer overlaps place 2.
    const rt::ClipPtr a2 = play.Clip("a2");
    const rt::ClipPtr b1 = play.Clip("b1");
    const rt::ClipPtr b2 = play.Clip("b2");
    // A copy of the home position, taken after Restart. It is used again further down, once
    // another Restart has brought a2 home.
    const rt::Point from{a2->x(), a2->y()};
    const rt::Point between{(b1->x() + b2->x()) / 2, b1->y()};
    play.Run("press " + At(from) + "\nmove " + At(between) + "\nrelease " + At(between));
    EXPECT_EQ(a2->x(), b1->x());
    EXPECT_EQ(a2->y(), b1->y());
    // Picture 2 lies exactly on place 1, so position alone isn't enough: the check also looks at
    // which picture is there.
    EXPECT_EQ(play.Check(), Feedback::TryAgain) << "two balls on place 1";

    // Dropped on no place: it stays where it was let go.
    play.Restart();
    // The press is at a2's own x and y, so no grab offset enters and the release point can be
    // compared exactly.
    play.Run("press " + At(from) + "\nmove 500 450\nrelease 500 450");
    EXPECT_EQ(a2->x(), 500);
    EXPECT_EQ(a2->y(), 450);
}

TEST_F(Lesson18Screen, Tanmi1CountsWithItsOwnSoundBesideTheNarration) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    play.Run("tick");
    const std::string sond = play.Folder() + "Sounds/TanMi1_sond.mp3";
    const std::string intro = play.Folder() + "Sounds/TanMi1_Intro.mp3";
    const rt::ClipPtr b1 = play.Clip("b1");
    EXPECT_EQ(play.Screen()->currentFrame(), 1);
    EXPECT_EQ(b1->currentFrame(), 1);

    // Starts the narration first; otherwise the check that a1 doesn't stop it would prove nothing.
    play.Run("click screen/btnIntro");
    auto lines = play.Run("click screen/a1");
    EXPECT_TRUE(Has(lines, "sound: " + sond));
    EXPECT_FALSE(Has(lines, "sound-stop: " + intro)) << "both sound together";
    EXPECT_EQ(b1->currentFrame(), 2);

    play.Run("tick 10");
    lines = play.Run("click screen/a1");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sond)) << "a second press cuts it\n" << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + sond)) << "and starts it again";
    EXPECT_EQ(b1->currentFrame(), 2);

    // The lines are those of this call alone. The stop logged by the second press would otherwise
    // make the next check fail.
    lines = play.Restart();
    EXPECT_FALSE(Has(lines, "sound-stop: " + sond)) << "restart leaves the own sound playing";
    EXPECT_EQ(b1->currentFrame(), 1);
    play.Run("tick 3");
    EXPECT_EQ(b1->currentFrame(), 1);

    // The stop line here also shows that the sound was still running after Restart.
    lines = play.Run("click screen/btnNext\ntick");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sond)) << "Next stops every sound";
}

// The rows read off the screen: numbers from 2 to 9, each row one colour, all three colours.
TEST_F(Lesson18Screen, Game6RowsAsTheScreenShowsThem) {
    // Declared outside the block so that the rows outlive the play they are read from. Play opens
    // game6 afresh for each scenario below, so the screen has to show the same rows at each
    // opening.
    std::vector<GridRow> rows;
    {
        LessonPlay play(kLesson);
        ASSERT_TRUE(play.Open("game6"));
        rows = RowsShown(play);
    }
    std::set<int> swatches;
    for (const GridRow& row : rows) {
        // The bounds also protect the spoiled answers: with at least 2 cells the shortened row
        // still has one, and with at most 9 the cell beyond it is b99 at the furthest.
        ASSERT_GE(row.run, 2);
        ASSERT_LE(row.run, 9);
        ASSERT_GE(row.swatch, 0) << "a row's dot matches no swatch";
        swatches.insert(row.swatch);
    }
    EXPECT_EQ(swatches.size(), 3u);

    std::vector<GridRow> shortRow = rows;
    --shortRow.back().run;
    std::vector<GridRow> otherColour = rows;
    // Steps to the next swatch and wraps round, so 2 becomes 0.
    otherColour.back().swatch = (otherColour.back().swatch + 1) % 3;
    // The first cell after the last row's run: a run of 4 covers b90 to b93, so this is b94. It
    // takes the last row's colour, as that swatch is still chosen when PaintRows ends, so only the
    // length is wrong.
    const std::string beyond = "click screen/b" + std::to_string(90 + rows.back().run) + "\n";
    const ScriptScenario plays[] = {
        {"game6", "every row to its length in its colour", {}, PaintRows(rows), kPraise},
        {"game6", "the last row one cell short", {}, PaintRows(shortRow), kTryAgain},
        {"game6", "the last row in another colour", {}, PaintRows(otherColour), kTryAgain},
        {"game6", "a cell beyond a row's length painted", {}, PaintRows(rows) + beyond, kTryAgain},
    };
    for (const ScriptScenario& scenario : plays) {
        // Four scenarios share this one test, so a failure needs the trace to tell which one it
        // was.
        SCOPED_TRACE(scenario.what);
        Play(kLesson, scenario);
    }
}

TEST_F(Lesson18Screen, Game6LightsTheSwatchOfTheColourItPaints) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game6"));
    EXPECT_EQ(play.Clip("btnC0")->currentFrame(), 2) << "colour 0 is current and lit";
    play.Run("click screen/b0");
    EXPECT_EQ(play.Clip("b0")->currentFrame(), 2) << "colour 0 before any swatch";
    play.Run("click screen/btnC2\nclick screen/b0");
    // A cell shows colour c on frame c + 2, with frame 1 for uncoloured: colour 0 gives 2 and
    // colour 2 gives 4. Swatches use frame 2 for lit and 1 for unlit.
    EXPECT_EQ(play.Clip("b0")->currentFrame(), 4) << "repainted";
    EXPECT_EQ(play.Clip("btnC2")->currentFrame(), 2);
    play.Restart();
    EXPECT_EQ(play.Clip("b0")->currentFrame(), 1);
    EXPECT_EQ(play.Clip("btnC0")->currentFrame(), 2) << "colour 0 lit again";
    EXPECT_EQ(play.Clip("btnC2")->currentFrame(), 1) << "the swatch chosen before is not";
    play.Run("click screen/b1");
    EXPECT_EQ(play.Clip("b1")->currentFrame(), 2) << "colour 0 again";
}

TEST_F(Lesson18Screen, Tanmi2PanelGivesItsCopiesUpToTheLimits) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    play.Run("click screen/btnMenu");
    // The third copy uses up the 0, while the 9 stays on offer: the limit is kept for each card on
    // its own.
    play.Do({Off(0, 300, 300), Off(0, 400, 300), Off(0, 500, 300), Hidden(0), Shown(9)});
    const rt::ClipPtr frame = play.Clip("panelHost/btn10");
    for (int k = 0; k < 11; ++k) {
        ASSERT_TRUE(frame->visible()) << "copy " << k;
        play.Run("press " + At(play.Centre(frame)) + "\nmove 200 400\nrelease 200 400");
    }
    EXPECT_FALSE(frame->visible()) << "eleven ten-frames, then hidden";
    play.Restart();
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
    EXPECT_TRUE(frame->visible());
    EXPECT_TRUE(play.Clip("panelHost/btn0")->visible());
}

}  // namespace
}  // namespace lessontest
