// Lesson 4 played on the placeholder tree: the dates of baobao, the places and links of the
// games by a table of plays; the topics of tanmi1 and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 4 by scripted drags and clicks and compares the outcome with the expected one.
// Dates and LinkPairs turn numbers into steps or script text, the table kPlays combines these into
// scenarios, and Play runs one scenario per test. The screen tests after the table drive a
// LessonPlay themselves, because they look at frames, sounds and child clips between actions,
// which a final verdict does not show. In those tests Open has to succeed before a clip is
// fetched, and Restart comes last, to prove that the starting state returns.
constexpr int kLesson = 4;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// The weekday tiles: btn8 二, btn9 三, btn10 五, btn11 日.
constexpr int kTue = 8;
constexpr int kWed = 9;
constexpr int kFri = 10;
constexpr int kSun = 11;

// baobao: March 16 Friday, June 12 Tuesday, September 23 Sunday, November 14 Wednesday (the
// weekdays of June and September may be given otherwise).
std::vector<Step> Dates(int leaveOut = -1, int juneWeekday = kTue, int septemberWeekday = kSun) {
    // Three steps make a date: month, day, weekday. The places run from 0 to 11 in the same order
    // as the steps, so an index into this list is also a place number, and leaveOut relies on
    // that. Keep the two in step when adding or moving an entry.
    const std::vector<Step> all = {Put(3, 0),  Put(16, 1),  Tile(kFri, 2),
                                   Put(6, 3),  Put(12, 4),  Tile(juneWeekday, 5),
                                   Put(9, 6),  Put(23, 7),  Tile(septemberWeekday, 8),
                                   Put(11, 9), Put(14, 10), Tile(kWed, 11)};
    std::vector<Step> steps;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        // The default of -1 equals no index, so the twelve steps all stay. Dates(11) drops only
        // the Wednesday tile of place 11 and leaves that place empty.
        if (i != leaveOut) {
            steps.push_back(all[static_cast<std::size_t>(i)]);
        }
    }
    return steps;
}

// Clicks on point A then point B of the family `prefix`, for each pair.
std::string LinkPairs(const std::string& prefix, const std::vector<std::pair<int, int>>& pairs) {
    // With prefix "Btn" the pair {0, 4} becomes a click on screen/Btn0 followed by one on
    // screen/Btn4. Each click ends in a newline, so the result can be joined to further script
    // text, and the pairs are clicked in the order given.
    std::string script;
    for (const auto& [a, b] : pairs) {
        script += "click screen/" + prefix + std::to_string(a) + "\nclick screen/" + prefix +
                  std::to_string(b) + "\n";
    }
    return script;
}

// game1: January first, December last, Saturday and Sunday on the weekend places.
const std::string kMonths = DragTo("btn1", "area0") + DragTo("btn4", "area1");
// btn2 is Saturday and btn5 Sunday. The table also praises them the other way round, so these two
// places accept either order, unlike the month places.
const std::string kWeekend = DragTo("btn2", "area2") + DragTo("btn5", "area3");
// The capital matters: game1 drags clips named "btn" and links clips named "Btn", two separate
// families. Btn0, Btn1 and Btn2 are January, February and March; leaving out {2, 3} gives the play
// with March unlinked.
const std::string kMonthLinks = LinkPairs("Btn", {{0, 4}, {1, 5}, {2, 3}});
// Has to come before the answer clicks of game6: the same click on btn1 earns praise after it and
// try-again without it.
const std::string kGate = "click screen/color0\n";

// The columns are screen, label, steps, script and expected feedback; here a row fills either the
// steps or the script. The strings joined in it are built at start-up in order of definition, so
// they must stay above the table. Several wrong plays use right pieces in wrong places: "March
// with the day of June" puts 12 in place 1 and 16 in place 4, so each number belongs to some date
// but not to its own. The game5 row with {0, 2} before {0, 3} is praised because a later link
// replaces the earlier one.
const ScriptScenario kPlays[] = {
    {"baobao", "the four dates", Dates(), "", kPraise},
    {"baobao", "the last weekday left at home", Dates(11), "", kTryAgain},
    {"baobao",
     "the month and the day of March 16 swapped",
     {Put(16, 0), Put(3, 1), Tile(kFri, 2), Put(6, 3), Put(12, 4), Tile(kTue, 5), Put(9, 6),
      Put(23, 7), Tile(kSun, 8), Put(11, 9), Put(14, 10), Tile(kWed, 11)},
     "",
     kTryAgain},
    {"baobao",
     "March with the day of June",
     {Put(3, 0), Put(12, 1), Tile(kFri, 2), Put(6, 3), Put(16, 4), Tile(kTue, 5), Put(9, 6),
      Put(23, 7), Tile(kSun, 8), Put(11, 9), Put(14, 10), Tile(kWed, 11)},
     "",
     kTryAgain},
    {"baobao", "June 12 a Sunday and September 23 a Tuesday, which that year rules out",
     Dates(-1, kSun, kTue), "", kTryAgain},
    {"game1", "places and links", {}, kMonths + kWeekend + kMonthLinks, kPraise},
    {"game1",
     "Sunday before Saturday",
     {},
     kMonths + DragTo("btn5", "area2") + DragTo("btn2", "area3") + kMonthLinks,
     kPraise},
    {"game1",
     "Monday dropped on January's place too",
     {},
     kMonths + kWeekend + DragTo("btn0", "area0") + kMonthLinks,
     kPraise},
    {"game1",
     "June as the last month",
     {},
     DragTo("btn1", "area0") + DragTo("btn3", "area1") + kWeekend + kMonthLinks,
     kTryAgain},
    {"game1",
     "Friday as a weekend day",
     {},
     kMonths + DragTo("btn2", "area2") + DragTo("btn6", "area3") + kMonthLinks,
     kTryAgain},
    {"game1",
     "March left unlinked",
     {},
     kMonths + kWeekend + LinkPairs("Btn", {{0, 4}, {1, 5}}),
     kTryAgain},
    {"game1",
     "February joined to 3",
     {},
     kMonths + kWeekend + LinkPairs("Btn", {{0, 4}, {1, 3}, {2, 5}}),
     kTryAgain},
    {"game1", "links without the places", {}, kMonthLinks, kTryAgain},
    {"game2",
     "Monday to Thursday",
     {},
     DragTo("btn1", "a0") + DragTo("btn3", "a1") + DragTo("btn0", "a2") + DragTo("btn2", "a3"),
     kPraise},
    {"game2",
     "Tuesday and Wednesday swapped",
     {},
     DragTo("btn1", "a0") + DragTo("btn0", "a1") + DragTo("btn3", "a2") + DragTo("btn2", "a3"),
     kTryAgain},
    {"game2",
     "Thursday left out",
     {},
     DragTo("btn1", "a0") + DragTo("btn3", "a1") + DragTo("btn0", "a2"),
     kTryAgain},
    {"game3",
     "flower sun snow",
     {},
     DragTo("b1", "btn0") + DragTo("b3", "btn1") + DragTo("b0", "btn2"),
     kPraise},
    {"game3",
     "the leaf beside the flower in spring",
     {},
     DragTo("b1", "btn0") + DragTo("b3", "btn1") + DragTo("b0", "btn2") + DragTo("b2", "btn0"),
     kPraise},
    {"game3",
     "the leaf in winter",
     {},
     DragTo("b1", "btn0") + DragTo("b3", "btn1") + DragTo("b2", "btn2"),
     kTryAgain},
    {"game4",
     "March to June",
     {},
     DragTo("b2", "btn0") + DragTo("b0", "btn1") + DragTo("b3", "btn2") + DragTo("b1", "btn3"),
     kPraise},
    {"game4",
     "June before May",
     {},
     DragTo("b2", "btn0") + DragTo("b0", "btn1") + DragTo("b1", "btn2") + DragTo("b3", "btn3"),
     kTryAgain},
    {"game5", "July summer January winter", {}, LinkPairs("btn", {{0, 3}, {1, 2}}), kPraise},
    {"game5",
     "July joined to winter first then to summer",
     {},
     LinkPairs("btn", {{0, 2}, {0, 3}, {1, 2}}),
     kPraise},
    {"game5",
     "July to winter January to summer",
     {},
     LinkPairs("btn", {{0, 2}, {1, 3}}),
     kTryAgain},
    {"game5", "only July joined", {}, LinkPairs("btn", {{0, 3}}), kTryAgain},
    {"game6", "February", {}, kGate + "click screen/btn1", kPraise},
    {"game6", "March", {}, kGate + "click screen/btn2", kTryAgain},
    {"game6", "February and April", {}, kGate + "click screen/btn1\nclick screen/btn3", kTryAgain},
    {"game6", "February before the box", {}, "click screen/btn1", kTryAgain},
};

class Lesson04 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

// The verdict is checked inside Play, so a new scenario needs only a new table row.
TEST_P(Lesson04, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson04, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// Inherits the parameterised fixture, but its TEST_F cases are given no parameter, so they must
// not call GetParam().
class Lesson04Screen : public Lesson04 {};

TEST_F(Lesson04Screen, Game5RelinkingRemovesTheFormerLine) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game5"));
    // Lines are unnamed clips the link mechanic adds to the screen.
    const auto unnamed = [&] {
        // Counts direct children of the screen only; a nameless clip deeper in the tree does not
        // show up here.
        std::size_t n = 0;
        for (const auto& child : play.Screen()->children()) {
            n += child->name().empty() ? 1 : 0;
        }
        return n;
    };
    // Nameless clips that belong to the screen itself are counted first, so the checks below
    // measure only what linking adds.
    const std::size_t art = unnamed();
    play.Run(LinkPairs("btn", {{0, 2}}));
    EXPECT_EQ(unnamed(), art + 1);
    // Clip 0 already has a line to 2. Joining it to 3 draws one line and removes one, so the count
    // stays at art + 1 instead of reaching art + 2.
    play.Run(LinkPairs("btn", {{0, 3}}));
    EXPECT_EQ(unnamed(), art + 1) << "July's line to winter is gone";
    // This time the end shared with the old line is 3, the second of the pair, so a partner is
    // released from either side.
    play.Run(LinkPairs("btn", {{1, 3}}));
    EXPECT_EQ(unnamed(), art + 1) << "summer's line to July is gone";
    // summer now belongs to January; July has no partner.
    EXPECT_EQ(Name(play.Check()), std::string("try-again"));
    play.Restart();
    EXPECT_EQ(unnamed(), art);
}

TEST_F(Lesson04Screen, Tanmi1TopicsWithTheirStepSounds) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const std::string sounds = play.Folder() + "Sounds/";
    const auto mc = [&](int i) { return play.Clip("mc" + std::to_string(i)); };
    const auto shown = [&](int k) {
        // Checks the four clips together: the chosen one on frame 2, the others on frame 1. With k
        // = -1 no clip matches, so the four must rest on frame 1.
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(mc(j)->currentFrame(), j == k ? 2 : 1) << "mc" << j << " with topic " << k;
        }
    };
    shown(-1);

    // A topic cuts the instruction; the instruction button keeps its frame.
    play.Run("click screen/btnIntro");
    // The sound number is one more than the topic index: btnT0 plays Sd1 and btnT2 plays Sd3.
    auto lines = play.Run("click screen/btnT0");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sounds + "TanMi1_Intro.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "TanMi1_Sd1.mp3")) << Join(lines);
    EXPECT_EQ(play.Clip("btnIntro")->currentFrame(), 2);
    shown(0);

    lines = play.Run("click screen/btnT2");
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "TanMi1_Sd3.mp3")) << Join(lines);
    shown(2);
    // The same topic again, after some ticks: both a stop and a new start are expected, since a
    // start alone would not show that the first playing was cut.
    lines = play.Run("tick 3\nclick screen/btnT2");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sounds + "TanMi1_Sd3.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "TanMi1_Sd3.mp3")) << "replayed from the start";
    play.Run("click screen/btnT3");
    shown(3);

    // Restart returns its log lines too. The stop of Sd_DJ is among them, and the empty active
    // list confirms that no sound outlives it.
    lines = play.Restart();
    EXPECT_TRUE(Has(lines, "sound-stop: " + play.Folder() + "../Shared/Sounds/Sd_DJ.mp3"));
    EXPECT_TRUE(play.Player().sound().active().empty()) << "nothing sounds after a restart";
    shown(-1);
}

TEST_F(Lesson04Screen, Tanmi2OneCopyEachTurnedByFifteen) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(host);
    play.Run("click screen/btnRotate");  // nothing released yet: nothing to turn
    play.Run("click screen/btnMenu");
    for (int i = 0; i < 2; ++i) {
        const rt::ClipPtr item = play.Clip("panelHost/btn" + std::to_string(i));
        ASSERT_TRUE(item->visible());
        // The centre is read afresh for each item, as the press has to land on that item; the drop
        // points are 200 and 450, well apart on the line y = 400.
        const rt::Point from = play.Centre(item);
        const std::string to = std::to_string(200 + 250 * i) + " 400";
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) + "\nmove " + to +
                 "\nrelease " + to);
        EXPECT_FALSE(item->visible()) << "one copy of item " << i;
    }
    // Fatal on purpose: the loops below would pass without checking anything if the host were
    // empty.
    ASSERT_EQ(host->numChildren(), 2u);
    // Two clicks of 15 degrees make 30, and they turn only the copy released last; the other one
    // stays at 0.
    play.Run("click screen/btnRotate\nclick screen/btnRotate");
    for (const auto& copy : host->children()) {
        // The clock was released last.
        EXPECT_DOUBLE_EQ(copy->rotation(), copy->symbolName() == "Clock" ? 30 : 0)
            << copy->symbolName();
    }
    for (const auto& copy : host->children()) {
        EXPECT_DOUBLE_EQ(copy->scaleX(), 1);
    }
    // The items report visible while their panel is hidden, so visible() gives a clip's own flag
    // and not whether it can be seen on screen.
    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_FALSE(play.Clip("panelHost")->visible());
    EXPECT_TRUE(play.Clip("panelHost/btn0")->visible());
    EXPECT_TRUE(play.Clip("panelHost/btn1")->visible());
}

}  // namespace
}  // namespace lessontest
