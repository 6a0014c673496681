// Lesson 16 played on the placeholder tree: the digit games, the groups of ten of baobao and
// the board of game4 by tables of plays; the reveal of tanmi1 and the digit copy
// panel of tanmi2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"
#include "lessons/lesson16/lesson16.h"

namespace lessontest {
namespace {

constexpr int kLesson = 16;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// 12, 15, 18, 20, 11 and 7.
const std::vector<int> kGame1 = {1, 2, 1, 5, 1, 8, 2, 0, 1, 1, 7};
// 14, 19, 10, 16, 13.
const std::vector<int> kGame2 = {1, 4, 1, 9, 1, 0, 1, 6, 1, 3};
// 6, 10, 12, 14, 16, 17, 19, 20.
const std::vector<int> kGame3 = {6, 1, 0, 1, 2, 1, 4, 1, 6, 1, 7, 1, 9, 2, 0};

const Scenario kDigitPlays[] = {
    {"game1", "the six numbers", Answer(kGame1), kPraise},
    {"game1",
     "12 written as 21",
     {Put(2, 0), Put(1, 1), Put(1, 2), Put(5, 3), Put(1, 4), Put(8, 5), Put(2, 6), Put(0, 7),
      Put(1, 8), Put(1, 9), Put(7, 10)},
     kTryAgain},
    {"game1", "the 0 of 20 missing", Answer(kGame1, 7), kTryAgain},
    {"game1", "a later 3 over the 7", Then(Answer(kGame1), {Put(3, 10)}), kTryAgain},
    {"game2", "the five numbers", Answer(kGame2), kPraise},
    {"game2", "the ones of 19 empty", Answer(kGame2, 3), kTryAgain},
    {"game3", "the missing numbers of the track", Answer(kGame3), kPraise},
    {"game3",
     "17 and 19 swapped",
     {Put(6, 0), Put(1, 1), Put(0, 2), Put(1, 3), Put(2, 4), Put(1, 5), Put(4, 6), Put(1, 7),
      Put(6, 8), Put(1, 9), Put(9, 10), Put(1, 11), Put(7, 12), Put(2, 13), Put(0, 14)},
     kTryAgain},
    {"game3",
     "the digit 0 is the last item and hides after fifteen copies",
     {Put(0, 2), Put(0, 14), Off(0, 900, 200), Off(0, 900, 250), Off(0, 900, 300), Off(0, 900, 350),
      Off(0, 900, 400), Off(0, 850, 200), Off(0, 850, 250), Off(0, 850, 300), Off(0, 850, 350),
      Off(0, 850, 400), Off(0, 800, 200), Off(0, 800, 300), Shown(0), Off(0, 800, 250), Hidden(0),
      Shown(1)},
     Feedback::None},
};

class Lesson16 : public OnTree<::testing::TestWithParam<Scenario>> {};

TEST_P(Lesson16, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Digits, Lesson16, ::testing::ValuesIn(kDigitPlays),
                         [](const auto& p) { return TestName(p.param); });

// Pieces prefix<from>..prefix<to> dragged onto `area`.
std::string Group(const std::string& prefix, int from, int to, const std::string& area) {
    std::string script;
    for (int i = from; i <= to; ++i) {
        script += DragTo(prefix + std::to_string(i), area);
    }
    return script;
}

// game4 as the board shows it: place btn<i> draws the outline of the piece it takes (symbol
// Place<k>, the piece's Piece<k>) or a cross (PlaceNone). board[i]: the piece for place i, -1
// for none; each piece goes to the first free place of its shape.
std::vector<int> BoardShown(LessonPlay& play) {
    std::vector<int> board;
    std::vector<bool> used(13, false);
    for (int place = 0; place < 15; ++place) {
        const rt::ClipPtr outline = play.Clip("btn" + std::to_string(place));
        const std::string shape = outline ? outline->symbolName() : "";
        int piece = -1;
        if (shape != "PlaceNone") {
            const std::string wanted = "Piece" + shape.substr(std::string("Place").size());
            for (int p = 0; p < 13 && piece < 0; ++p) {
                if (!used[static_cast<std::size_t>(p)] &&
                    play.Clip("b" + std::to_string(p))->symbolName() == wanted) {
                    piece = p;
                }
            }
            EXPECT_GE(piece, 0) << "no piece for place " << place << " (" << shape << ")";
            if (piece >= 0) {
                used[static_cast<std::size_t>(piece)] = true;
            }
        }
        board.push_back(piece);
    }
    return board;
}

// Each piece of `board` dragged onto its place.
std::string PutOn(const std::vector<int>& board) {
    std::string script;
    for (std::size_t place = 0; place < board.size(); ++place) {
        if (board[place] >= 0) {
            script += DragTo("b" + std::to_string(board[place]), "btn" + std::to_string(place));
        }
    }
    return script;
}

std::vector<int> Swapped(std::vector<int> board, std::size_t a, std::size_t b) {
    std::swap(board[a], board[b]);
    return board;
}

std::vector<int> LeftHome(std::vector<int> board, std::size_t place) {
    board[place] = -1;
    return board;
}

// Picture stamp `stamp` (Btn0..Btn2) copied and dropped on the centre of area `area`.
std::string StampOn(LessonPlay& play, int stamp, int area) {
    const rt::Point from = play.Centre(play.Clip("Btn" + std::to_string(stamp)));
    const rt::Point to = play.Centre(play.Clip("area" + std::to_string(area)));
    return "press " + At(from) + "\nmove " + At(to) + "\nrelease " + At(to) + "\n";
}

const ScriptScenario kPiecePlays[] = {
    {"baobao",
     "ten apples in the basket, ten stars in the box",
     {},
     Group("btna", 0, 9, "areaa0") + Group("btnb", 0, 9, "areab0"),
     kPraise},
    {"baobao",
     "all twelve stars in the box",
     {},
     Group("btna", 0, 9, "areaa0") + Group("btnb", 0, 11, "areab0"),
     kTryAgain},
    {"baobao",
     "one apple left out",
     {},
     Group("btna", 0, 8, "areaa0") + Group("btnb", 2, 11, "areab0"),
     kTryAgain},
    {"baobao",
     "a star in the basket does not count as an apple",
     {},
     Group("btna", 0, 8, "areaa0") + Group("btnb", 0, 9, "areab0") + DragTo("btnb10", "areaa0"),
     kTryAgain},
    // Ten stars and a stray apple in the box: counted by area alone the box would hold eleven,
    // counted by group wherever it lies there would be ten apples; each group counts only in
    // its own area.
    {"baobao",
     "an apple in the box does not count for the basket",
     {},
     Group("btna", 0, 8, "areaa0") + Group("btnb", 0, 9, "areab0") + DragTo("btna9", "areab0"),
     kTryAgain},
    {"baobao",
     "a star in the basket does not count for the box",
     {},
     Group("btna", 0, 9, "areaa0") + Group("btnb", 0, 8, "areab0") + DragTo("btnb9", "areaa0"),
     kTryAgain},
};

class Lesson16Pieces : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson16Pieces, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pieces, Lesson16Pieces, ::testing::ValuesIn(kPiecePlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson16Screen : public Lesson16 {};

// The places of look-alike pieces (the two red circles, the two blue squares) take either of
// them; any other exchange, a crossed place filled or a piece at home is wrong.
TEST_F(Lesson16Screen, Game4BoardAsItsOutlinesShowIt) {
    std::vector<int> board;
    std::vector<std::pair<std::size_t, std::size_t>> alike;  // places of pieces that look alike
    {
        LessonPlay play(kLesson);
        ASSERT_TRUE(play.Open("game4"));
        board = BoardShown(play);
        for (std::size_t a = 0; a < board.size(); ++a) {
            for (std::size_t b = a + 1; b < board.size(); ++b) {
                if (board[a] >= 0 && board[b] >= 0 &&
                    play.Clip("btn" + std::to_string(a))->symbolName() ==
                        play.Clip("btn" + std::to_string(b))->symbolName()) {
                    alike.emplace_back(a, b);
                }
            }
        }
    }
    ASSERT_EQ(board.size(), 15u);
    EXPECT_EQ(std::count(board.begin(), board.end(), -1), 2) << "two crossed places";
    ASSERT_EQ(alike.size(), 2u) << "two pairs of look-alike pieces";
    const auto [a1, a2] = alike[0];
    const auto [b1, b2] = alike[1];
    // Two places of different shapes, neither of a look-alike pair, and a crossed place with
    // the place before it.
    const std::size_t crossed =
        static_cast<std::size_t>(std::find(board.begin(), board.end(), -1) - board.begin());
    ASSERT_GT(crossed, 0u);
    const auto plainFrom = [&](std::size_t place) {
        while (place == a1 || place == a2 || place == b1 || place == b2 || board[place] < 0) {
            ++place;
        }
        return place;
    };
    const std::size_t plain1 = plainFrom(0);
    const std::size_t plain2 = plainFrom(plain1 + 1);

    const ScriptScenario plays[] = {
        {"game4", "every piece on the place of its shape", {}, PutOn(board), kPraise},
        {"game4",
         "the first look-alike pair exchanged",
         {},
         PutOn(Swapped(board, a1, a2)),
         kPraise},
        {"game4",
         "the second look-alike pair exchanged",
         {},
         PutOn(Swapped(board, b1, b2)),
         kPraise},
        {"game4",
         "both look-alike pairs exchanged",
         {},
         PutOn(Swapped(Swapped(board, a1, a2), b1, b2)),
         kPraise},
        {"game4",
         "two pieces of different shapes exchanged",
         {},
         PutOn(Swapped(board, plain1, plain2)),
         kTryAgain},
        {"game4",
         "a piece on a crossed place instead of its own",
         {},
         PutOn(Swapped(board, crossed - 1, crossed)),
         kTryAgain},
        {"game4", "one piece left at home", {}, PutOn(LeftHome(board, 14)), kTryAgain},
    };
    for (const ScriptScenario& scenario : plays) {
        SCOPED_TRACE(scenario.what);
        Play(kLesson, scenario);
    }
}

TEST_F(Lesson16Screen, Game2StampsPlayNoPartAndRestartClearsBoth) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game2"));
    const rt::ClipPtr host = play.Clip("host");
    play.Do(Answer(kGame2));
    // A flower over the first tens digit and a ball over the last ones digit.
    play.Run(StampOn(play, 0, 0) + StampOn(play, 1, 9));
    ASSERT_EQ(host->numChildren(), 12u);
    EXPECT_EQ(Name(play.Check()), std::string("praise")) << Join(play.Since());

    // The sun gives thirty copies, then hides.
    const rt::ClipPtr sun = play.Clip("Btn2");
    for (int copy = 0; copy < 30; ++copy) {
        ASSERT_TRUE(sun->visible()) << "copy " << copy;
        play.Run(StampOn(play, 2, 5));
    }
    EXPECT_FALSE(sun->visible());
    EXPECT_EQ(host->numChildren(), 42u);
    for (const auto& copy : host->children()) {
        EXPECT_EQ(copy->scaleX(), 1) << copy->symbolName();
    }

    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_TRUE(sun->visible());
    EXPECT_EQ(Name(play.Check()), std::string("try-again"));
}

TEST_F(Lesson16Screen, Tanmi1RevealsOnePictureAndRestartEndsInSilence) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    EXPECT_EQ(mc->currentFrame(), 1);
    const std::string sounds = play.Folder() + "Sounds/";

    play.Run("click screen/btnIntro");
    auto lines = play.Run("click screen/btn0");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sounds + "TanMi1_Intro.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "TanMi1_Sd1.mp3")) << Join(lines);
    EXPECT_EQ(play.Clip("btnIntro")->currentFrame(), 2) << "the instruction button keeps frame 2";
    play.Run("tick 5");
    EXPECT_EQ(mc->currentFrame(), 2) << "shown, not played";

    lines = play.Run("click screen/btn0");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sounds + "TanMi1_Sd1.mp3"));
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "TanMi1_Sd1.mp3")) << "the step sound again";
    EXPECT_EQ(mc->currentFrame(), 2);

    lines = play.Restart();
    EXPECT_TRUE(Has(lines, "sound-stop: " + play.Folder() + "../Shared/Sounds/Sd_DJ.mp3"));
    EXPECT_TRUE(play.Player().sound().active().empty()) << "not even the click sounds";
    EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(Lesson16Screen, Tanmi2DigitsAndCountersWithinTheirLimits) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    EXPECT_NE(dynamic_cast<lessons::lesson16::tanmi2*>(play.Screen().get()), nullptr);
    const rt::ClipPtr panel = play.Clip("panelHost");
    const rt::ClipPtr host = play.Clip("host");
    EXPECT_FALSE(panel->visible());
    play.Run("click screen/btnMenu");
    ASSERT_TRUE(panel->visible());

    // The digit 0 is item 0 here; three copies at scale 3, then it hides.
    EXPECT_EQ(play.ItemLabelled(0, false), 0);
    for (int copy = 0; copy < 3; ++copy) {
        play.Do({Shown(0), Off(0, 120 + 130 * copy, 250)});
    }
    play.Do({Hidden(0), Shown(9)});
    for (const auto& copy : host->children()) {
        EXPECT_EQ(copy->scaleX(), 3);
        EXPECT_EQ(copy->childByName("txt")->text(), "0");
    }

    // A counter (the bundle, item 14) gives nine, at scale 1.5.
    const rt::ClipPtr bundle = play.Clip("panelHost/btn14");
    for (int copy = 0; copy < 9; ++copy) {
        ASSERT_TRUE(bundle->visible()) << "copy " << copy;
        const rt::Point from = play.Centre(bundle);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) +
                 "\nmove 400 500\nrelease 400 500");
    }
    EXPECT_FALSE(bundle->visible());
    ASSERT_EQ(host->numChildren(), 12u);
    int bundles = 0;
    for (const auto& copy : host->children()) {
        if (copy->symbolName() == "Bundle") {
            ++bundles;
            EXPECT_DOUBLE_EQ(copy->scaleX(), 1.5);
        }
    }
    EXPECT_EQ(bundles, 9);

    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_TRUE(bundle->visible());
    EXPECT_FALSE(panel->visible());
}

}  // namespace
}  // namespace lessontest
