// Lesson 2 played on the placeholder tree: the rotate puzzles (no verdict anywhere), the clock
// pictures of the scene with their step sounds, and the one-copy panel.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "LessonPlay.h"
#include "PieceMoves.h"

namespace lessontest {
namespace {

// Drives lesson 2 with scripted clicks and drags, then reads clip state and trace lines back. The
// puzzle screens share one parameterised test built on a snapshot of the untouched screen, while
// the clock scene and the copy panel have tests of their own. Each test opens its own LessonPlay,
// so none depends on what another left behind.
constexpr int kLesson = 2;

class Lesson02 : public OnTree<> {};

// Pieces are numbered from btn0, so the last is pieces - 1, btn3 for a count of 4. A row needs at
// least two: with one, btn0 would also be the last released, and the check that it stays unturned
// would fail.
struct Puzzle {
    const char* module;
    int pieces;
};
const Puzzle kPuzzles[] = {{"baobao", 4}, {"game1", 3}, {"game2", 4}, {"game3", 4}, {"game4", 3}};

class Lesson02Puzzles : public Lesson02, public ::testing::WithParamInterface<Puzzle> {};

// Turn does nothing before a piece is released, then turns the piece released last by a
// quarter a press; the check button gives no verdict; restart brings every piece home unturned.
TEST_P(Lesson02Puzzles, PiecesTurnByQuartersAndComeHomeUnturned) {
    const Puzzle& puzzle = GetParam();
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open(puzzle.module));
    // Taken before any input, the snapshot serves twice: Turn with nothing released must leave it
    // unchanged, and restart must return to it after both drags and turns.
    const Snapshot start = play.State();
    play.Run("click screen/btnRotate");
    EXPECT_EQ(play.State(), start) << "nothing released yet: nothing turns";

    const int last = puzzle.pieces - 1;
    // The order of the drags matters: btn0 is released first, so Turn has to pick the other piece.
    play.Run(DragPoint(play.Centre(play.Clip("btn0")), 200, 250) +
             DragPoint(play.Centre(play.Clip("btn" + std::to_string(last))), 400, 450));
    play.Run("click screen/btnRotate\nclick screen/btnRotate\nclick screen/btnRotate");
    EXPECT_DOUBLE_EQ(std::abs(play.Clip("btn" + std::to_string(last))->rotation()), 90)
        << "three quarter turns: -90 (angles stay within -180 and 180)";
    EXPECT_DOUBLE_EQ(play.Clip("btn0")->rotation(), 0) << "only the last one released turns";

    // A verdict would show in the trace as a load from a Swfs folder; the ticks give one time to
    // appear.
    const auto lines = play.Run("click screen/btnCheck\ntick 5");
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("Swfs/"), std::string::npos) << "no verdict: " << line;
    }

    play.Restart();
    EXPECT_EQ(play.State(), start) << Describe(play.State());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson02Puzzles, ::testing::ValuesIn(kPuzzles),
                         [](const auto& p) { return std::string(p.param.module); });

TEST_F(Lesson02, QingjingButtonsShowTheClockAndSpeakTheirStep) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("qingjing"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    EXPECT_EQ(mc->currentFrame(), 1);
    const std::string sounds = play.Folder() + "Sounds/";

    // Button k shows frame k + 2 and plays sound k + 1, since frame 1 is the resting picture: btn2
    // gives frame 4 and Qingjing_Sd3.
    auto lines = play.Run("click screen/btn0");
    EXPECT_EQ(mc->currentFrame(), 2);
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "Qingjing_Sd1.mp3")) << Join(lines);

    lines = play.Run("click screen/btn2\ntick 5");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sounds + "Qingjing_Sd1.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "Qingjing_Sd3.mp3")) << Join(lines);
    EXPECT_EQ(mc->currentFrame(), 4) << "and it stays there";

    lines = play.Run("click screen/btn3");
    EXPECT_EQ(mc->currentFrame(), 5);
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "Qingjing_Sd4.mp3"));
    // Covers all four files, including the second, which no click above plays.
    for (int k = 1; k <= 4; ++k) {
        const std::string file = sounds + "Qingjing_Sd" + std::to_string(k) + ".mp3";
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(LessonPlay::AssetDir()) / file))
            << file;
    }
}

TEST_F(Lesson02, Tanmi2GivesOneCopyOfEachShapeUntilRestart) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(host);
    // The panel is hidden when the screen opens, so this click must come before its shapes are
    // dragged.
    play.Run("click screen/btnMenu");
    for (int item = 0; item < 4; ++item) {
        const rt::ClipPtr shape = play.Clip("panelHost/btn" + std::to_string(item));
        ASSERT_TRUE(shape->visible());
        play.Run(DragPoint(play.Centre(shape), 150 + 150 * item, 300));
        EXPECT_FALSE(shape->visible()) << "item " << item << " gives one copy";
    }
    ASSERT_EQ(host->numChildren(), 4u);
    for (const auto& made : host->children()) {
        EXPECT_DOUBLE_EQ(made->scaleX(), 1.5);
    }
    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    for (int item = 0; item < 4; ++item) {
        EXPECT_TRUE(play.Clip("panelHost/btn" + std::to_string(item))->visible());
    }
}

}  // namespace
}  // namespace lessontest
