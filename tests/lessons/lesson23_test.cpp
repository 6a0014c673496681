// Lesson 23 played on the placeholder tree: the equal groups of the count screens, the cells
// and tiles of game1, the doubles and halves (two of them beside a drawing board) by tables of
// plays; the free pieces of tanmi1 and the unwired buttons of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "PieceMoves.h"
#include "ScriptPlay.h"
#include "lessons/lessonkit/NumberDrawScreen.h"

namespace lessontest {
namespace {

// Plays lesson 23 in three ways. Rows of kPlays go to Play as number steps and scripts of placed
// pieces. Rows of kDrawPlays run a fixed course on a LessonPlay: snapshot, tiles, an optional
// stroke, check, restart, and a comparison with the snapshot. The TEST_F tests look at single
// rules, such as the order in which game1 judges its parts. Board and Strokes reach the drawing
// board of game2 and game5, and work only while such a screen is open.
constexpr int kLesson = 23;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

class Lesson23Screen : public OnTree<> {};

// Piece i into group groups[i] (-1: left at home).
std::string Groups(const std::string& piece, const std::vector<int>& groups) {
    return Placed(piece, "area", groups);
}
const std::vector<int> kFours = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
// Eighteen apples, three for each of plates 0 to 5; kTwoPears spreads twelve pears over the same
// six plates.
const std::vector<int> kThreeApples = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
const std::vector<int> kTwoPears = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
std::vector<int> With(std::vector<int> groups, std::size_t piece, int group) {
    // The list is a copy, so the shared tables stay as they are. With(kFours, 15, 2) moves the
    // last piece from group 3 to group 2, which leaves them with 3 and 5; piece must be below the
    // list's size, as the index is not checked.
    groups[piece] = group;
    return groups;
}

// game1: bead i into cell cells[i]; the tiles 3 and 2 onto "[3] rows of [2]".
std::string Beads(const std::vector<int>& cells) {
    return Placed("Btn", "Area", cells);
}
const std::vector<int> kYellowCells = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// 2 rows of 3 also makes 6 and still must fail, so each number belongs to its own area.
const std::vector<Step> kRowsOfTwo = {Put(3, 0), Put(2, 1)};

// With bead 11 sent to cell 10 or to the white cell 12, cell 11 stays empty and game1 must try
// again although the tiles are right.
const ScriptScenario kPlays[] = {
    {"baobao", "four carrots for every rabbit", {}, Groups("btn", kFours), kPraise},
    {"baobao", "one carrot left at home", {}, Groups("btn", With(kFours, 15, -1)), kTryAgain},
    {"baobao", "five and three", {}, Groups("btn", With(kFours, 15, 2)), kTryAgain},
    {"game6", "four fish in every bowl", {}, Groups("btn", kFours), kPraise},
    {"game6", "five fish in the first bowl", {}, Groups("btn", With(kFours, 4, 0)), kTryAgain},
    {"game4",
     "three apples and two pears on every plate",
     {},
     Groups("btn", kThreeApples) + Groups("Btn", kTwoPears),
     kPraise},
    {"game4",
     "three pears on the first plate",
     {},
     Groups("btn", kThreeApples) + Groups("Btn", With(kTwoPears, 2, 0)),
     kTryAgain},
    {"game4",
     "two apples and three pears on every plate",
     {},
     Groups("btn", {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, -1, -1, -1, -1, -1, -1}) +
         Groups("Btn", {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}),
     kTryAgain},
    {"game4", "the apples shared, the pears at home", {}, Groups("btn", kThreeApples), kTryAgain},
    {"game1", "the yellow cells and 3 rows of 2", kRowsOfTwo, Beads(kYellowCells), kPraise},
    {"game1", "2 rows of 3", {Put(2, 0), Put(3, 1)}, Beads(kYellowCells), kTryAgain},
    {"game1", "a bead in a white cell", kRowsOfTwo, Beads(With(kYellowCells, 11, 12)), kTryAgain},
    {"game1", "two beads in one cell", kRowsOfTwo, Beads(With(kYellowCells, 11, 10)), kTryAgain},
    {"game3",
     "halves and doubles of 4 and 6",
     {Put(2, 0), Put(3, 1), Put(3, 2), Put(2, 3)},
     "",
     kPraise},
    {"game3",
     "each tile of a pair in the other place",
     {Tile(1, 0), Tile(3, 1), Tile(2, 2), Tile(0, 3)},
     "",
     kPraise},
    {"game3", "the halves swapped", {Put(3, 0), Put(2, 1), Put(3, 2), Put(2, 3)}, "", kTryAgain},
    {"tanmi1",
     "pieces moved anywhere",
     {},
     DragPoint({70, 560}, 300, 300) + DragPoint({440, 560}, 600, 260) +
         DragPoint({960, 560}, 500, 400),
     Feedback::None},
};

class Lesson23 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson23, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson23, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// ---- the number pairs beside the drawing board (game2, game5)

const lessons::NumberDrawScreen& Board(const LessonPlay& play) {
    // The cast gives a null pointer when the open screen is of another kind; throwing then ends
    // the test with a clear message. The returned reference belongs to the screen, so it must not
    // be kept beyond it.
    const auto* screen = dynamic_cast<const lessons::NumberDrawScreen*>(play.Screen().get());
    if (screen == nullptr) {
        throw std::runtime_error("not a number-and-drawing screen");
    }
    return *screen;
}

std::size_t Strokes(const LessonPlay& play) {
    // Counts segments, not strokes: one call of Stroke adds two, so tests only compare the result
    // with 0.
    return Board(play).board().StrokeLayer()->graphics().segments().size();
}

// A stroke across the board (three samples, two segments).
void Stroke(LessonPlay& play, int x, int y) {
    const auto at = [](int px, int py) { return std::to_string(px) + " " + std::to_string(py); };
    // From 100 500 the pen goes to 160 530 and then 220 560. A tick follows each move, including
    // the last one before the release, so that each position gets its own frame.
    play.Run("move " + at(x, y) + "\ntick\npress " + at(x, y) + "\nmove " + at(x + 60, y + 30) +
             "\ntick\nmove " + at(x + 120, y + 60) + "\ntick\nrelease " + at(x + 120, y + 60));
}

// The screen's state without the pen cursor, which follows the pointer.
Snapshot WithoutPen(Snapshot snapshot) {
    // The space after mcPen keeps clips whose names merely begin that way in the snapshot. The
    // parameter is a copy, so the caller's own snapshot is not changed.
    std::erase_if(snapshot.clips, [](const std::string& c) { return c.rfind("mcPen ", 0) == 0; });
    return snapshot;
}

struct DrawPlay {
    const char* module;
    const char* what;
    std::vector<Step> steps;
    bool draw;  // strokes on the board before the check
    Feedback expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in DrawPlay's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const DrawPlay& row, std::ostream* out) {
    *out << row.module << ": " << row.what;
}

// Each even area holds a number and the next one its half: 4 and 2, 8 and 4, 10 and 5, 12 and 6.
// Two tiles carry a 4, so those are picked by index with Tile.
const std::vector<Step> kDoubles = {Tile(1, 0), Put(2, 1), Put(8, 2),  Tile(2, 3),
                                    Put(10, 4), Put(5, 5), Put(12, 6), Put(6, 7)};

const DrawPlay kDrawPlays[] = {
    {"game2", "the four doubles", kDoubles, false, kPraise},
    {"game2", "the four doubles with a drawing", kDoubles, true, kPraise},
    {"game2",
     "the two 4s in each other's place",
     {Tile(2, 0), Put(2, 1), Put(8, 2), Tile(1, 3), Put(10, 4), Put(5, 5), Put(12, 6), Put(6, 7)},
     false,
     kPraise},
    {"game2",
     "10 and 12 halved the wrong way",
     {Tile(1, 0), Put(2, 1), Put(8, 2), Tile(2, 3), Put(10, 4), Put(6, 5), Put(12, 6), Put(5, 7)},
     true,
     kTryAgain},
    {"game5",
     "8 and 6 with their halves",
     {Put(8, 0), Put(4, 1), Put(6, 2), Put(3, 3)},
     true,
     kPraise},
    {"game5",
     "the distractor 7 over the 6 wins",
     {Put(8, 0), Put(4, 1), Put(6, 2), Put(3, 3), Put(7, 2)},
     false,
     kTryAgain},
    {"game5",
     "the 8 over the distractor 7 wins",
     {Put(7, 0), Put(8, 0), Put(4, 1), Put(6, 2), Put(3, 3)},
     false,
     kPraise},
    {"game5", "a half left empty", {Put(8, 0), Put(4, 1), Put(6, 2)}, true, kTryAgain},
};

class Lesson23Draw : public OnTree<::testing::TestWithParam<DrawPlay>> {};

TEST_P(Lesson23Draw, Plays) {
    const DrawPlay& row = GetParam();
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open(row.module)) << Join(play.Since());
    play.Run("tick");
    const Snapshot start = WithoutPen(play.State());
    play.Do(row.steps);
    if (row.draw) {
        Stroke(play, 100, 500);
        // Without a stroke on the board, finding 0 segments after restart would prove nothing.
        ASSERT_GT(Strokes(play), 0u);
    }
    EXPECT_EQ(Name(play.Check()), std::string(Name(row.expected))) << Join(play.Since());
    play.Restart();
    EXPECT_EQ(Strokes(play), 0u);
    const Snapshot after = WithoutPen(play.State());
    EXPECT_EQ(after, start) << "after restart:\n"
                            << Describe(after) << "\nat the start:\n"
                            << Describe(start);
}

INSTANTIATE_TEST_SUITE_P(Boards, Lesson23Draw, ::testing::ValuesIn(kDrawPlays), [](const auto& p) {
    // The Scenario exists only to reuse TestName; its steps and feedback play no part. Module and
    // description together must differ from row to row, as test names may not repeat.
    return TestName(Scenario{p.param.module, p.param.what, {}, {}});
});

TEST_F(Lesson23Screen, BoardRestartKeepsColourAndThicknessAndDrawingGoesOn) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game5"));
    play.Run("click screen/mcColorBoard/btnC2\nclick screen/region/btnL3");
    Stroke(play, 100, 500);
    ASSERT_GT(Strokes(play), 0u);

    const auto lines = play.Restart();
    EXPECT_EQ(Strokes(play), 0u);
    const auto& board = Board(play).board();
    EXPECT_EQ(board.CurrentColorIndex(), 2);
    EXPECT_EQ(board.Thickness(), 10);
    EXPECT_EQ(play.Clip("mcPen")->currentFrame(), 4) << "the pen keeps the blue frame";

    // No colour or thickness is chosen again, and the layer was empty, so the last segment comes
    // from this stroke and shows the kept settings.
    Stroke(play, 200, 520);
    const auto& segments = board.StrokeLayer()->graphics().segments();
    ASSERT_FALSE(segments.empty()) << "drawing goes on at once";
    EXPECT_EQ(segments.back().color, 0x0066FFu);
    EXPECT_EQ(segments.back().thickness, 10);
}

// ---- game1: with the cells wrong the tiles are not examined

TEST_F(Lesson23Screen, Game1TilesAreReadOnlyWhenTheCellsAreRight) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game1"));
    play.Do(kRowsOfTwo);
    // Bead 11 goes to cell 30, so eleven of the twelve cells are right and the check stops before
    // it writes a tile's number into area0's text.
    play.Run(Beads(With(kYellowCells, 11, 30)));
    const rt::ClipPtr text = play.Clip("area0")->childByName("txt");
    EXPECT_EQ(Name(play.Check()), std::string("try-again"));
    EXPECT_EQ(text->text(), "") << "the number check did not run";

    // Only the bead moves; the tiles lie where they were, and the next check now gets to them and
    // writes 3.
    play.Run(DragTo("Btn11", "Area11"));
    EXPECT_EQ(Name(play.Check()), std::string("praise"));
    EXPECT_EQ(text->text(), "3");
}

// ---- tanmi1, qingjing, tanmi2

TEST_F(Lesson23Screen, Tanmi1PiecesStayWhereDroppedAndRestartBringsThemHome) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    EXPECT_EQ(play.Clip("btnRotate"), nullptr);
    const rt::ClipPtr piece = play.Clip("btn7");
    const rt::Point home = {piece->x(), piece->y()};
    play.Run(DragPoint(play.Centre(piece), 500, 300));
    EXPECT_NE(piece->x(), home.x);
    const rt::Point dropped = {piece->x(), piece->y()};
    play.Run("tick 5\nclick screen/btnT0\nclick screen/btnT2");
    EXPECT_EQ(piece->x(), dropped.x) << "the topic tags do nothing";
    EXPECT_EQ(piece->y(), dropped.y);
    play.Restart();
    EXPECT_EQ(piece->x(), home.x);
    EXPECT_EQ(piece->y(), home.y);
    EXPECT_EQ(piece->rotation(), 0);
}

TEST_F(Lesson23Screen, QingjingRestartAndCheckButtonsDoNothing) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("qingjing"));
    // Sounds from the opening are ended first, so that a sound line further down comes from what
    // is run after this.
    play.Run("sounds-end");
    const auto lines = play.Run("click screen/btnRestart\nclick screen/btnCheck\ntick 5");
    for (const auto& line : lines) {
        // Searching back from position 0 looks at the start of the line only, so npos means it
        // does not begin with that word; lines of other kinds may appear.
        EXPECT_EQ(line.rfind("sound", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("load", 0), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace lessontest
