// The colouring mechanics on a screen of paint cells cell0-cell3 (six frames: blank and four
// colours) and swatches btnC0-btnC3 (two frames), with a spare cell4 and swatch btnC4.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/Games/NamedFields.h"
#include "Korvane/Games/Print_Color2.h"
#include "Korvane/Games/Print_Jump.h"
#include "Korvane/Games/Print_JumpV3.h"
#include "Korvane/MissingClip.h"
#include "MarksFixture.h"

namespace {

using kittest::marks::ModuleBuilder;
using kittest::marks::Screen;
using Korvane::Games::Key;
using Korvane::Games::NamedFields;
using Korvane::Games::Print_Color2;
using Korvane::Games::Print_Jump;
using Korvane::Games::Print_JumpV3;

// Five clips per family, while a game that is configured successfully uses at most four of each,
// so the last one shows whether clips beyond the counts stay untouched.
ModuleBuilder PaintScreen() {
    ModuleBuilder m("game1");
    kittest::marks::Family(m, "cell", 5, 6, 100);
    kittest::marks::Family(m, "btnC", 5, 2, 300);
    return m;
}

// A sequence of clicks by name ("cell1", "btnC2"), then frames and verdicts.
struct FrameCase {
    const char* name;
    // Entry i is the frame wanted of cell i: 1 for blank, n + 2 for colour n, so a cell painted
    // after btnC2 must show 4. -2 stands for any colour and is understood by CheckV2 alone.
    Key ans;
    std::vector<std::string> clicks;
    std::vector<int> cells;     // frames of cell0-cell3 afterwards
    std::vector<int> swatches;  // frames of btnC0-btnC3 afterwards
    bool check;
    bool checkV2;
};

// The repainting row, traced: btnC1 makes cell0 show 3, btnC3 makes cell1 show 5, and btnC2 turns
// cell0 into 4. That leaves {4, 5, 1, 1}, with btnC2 as the one lit swatch.
const std::vector<FrameCase> kFrameCases = {
    {"nothing painted passes a blank key",
     {1, 1, 1, 1},
     {},
     {1, 1, 1, 1},
     {2, 1, 1, 1},
     true,
     true},
    {"a cell clicked before any swatch takes colour 0, whose swatch is lit",
     {2, 1, 1, 1},
     {"cell0"},
     {2, 1, 1, 1},
     {2, 1, 1, 1},
     true,
     true},
    {"swatch then cells; repainting takes the new colour, nothing makes a cell blank",
     {4, 5, 1, 1},
     {"btnC1", "cell0", "btnC3", "cell1", "btnC2", "cell0"},
     {4, 5, 1, 1},
     {1, 1, 2, 1},
     true,
     true},
    {"-2 is any colour for CheckV2 only",
     {-2, -2, 1, 1},
     {"btnC3", "cell0", "btnC0", "cell1"},
     {5, 2, 1, 1},
     {2, 1, 1, 1},
     false,
     true},
    {"-2 rejects a blank cell", {-2, 1, 1, 1}, {}, {1, 1, 1, 1}, {2, 1, 1, 1}, false, false},
    {"a wrong colour fails",
     {3, 1, 1, 1},
     {"btnC2", "cell0"},
     {4, 1, 1, 1},
     {1, 1, 2, 1},
     false,
     false},
    {"a key shorter than the cells fails whatever they show",
     {1, 1, 1},
     {},
     {1, 1, 1, 1},
     {2, 1, 1, 1},
     false,
     false},
    {"the spare cell and swatch beyond the counts are inert",
     {1, 1, 1, 1},
     {"btnC4", "cell4"},
     {1, 1, 1, 1},
     {2, 1, 1, 1},
     true,
     true},
};

class PrintJumpTable : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PrintJumpTable, PaintsByFrame) {
    const FrameCase& c = GetParam();
    Screen s(PaintScreen());
    Print_Jump game;
    game.InitGame("cell", 4, 4, c.ans, s.root, "btnC");
    for (const std::string& name : c.clicks) {
        s.Click(name);
    }
    EXPECT_EQ(s.Frames("cell", 4), c.cells);
    EXPECT_EQ(s.Frames("btnC", 4), c.swatches);
    EXPECT_EQ(s.Child("cell4")->currentFrame(), 1);
    EXPECT_EQ(s.Child("btnC4")->currentFrame(), 1);
    // Three verdicts on one painting. A check that altered the stored key or a cell would show in
    // the next verdict or in the frames compared after them.
    EXPECT_EQ(game.CheckV2(), c.checkV2);
    EXPECT_EQ(game.Check(), c.check);
    EXPECT_EQ(game.Check(), c.check) << "a check changes nothing";
    EXPECT_EQ(s.Frames("cell", 4), c.cells);
    // ASSERT, because the next line reads index 3. Btns holds the cells, not the swatches.
    ASSERT_EQ(game.Btns().size(), 4u);
    EXPECT_EQ(game.Btns()[3]->name(), "cell3");
}

// gtest takes letters, digits and underscores in these names, so the rows go by number, counted
// from zero: case2 is the repainting row.
INSTANTIATE_TEST_SUITE_P(Print, PrintJumpTable, ::testing::ValuesIn(kFrameCases),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(PrintJump, RestartBlanksCellsAndLightsColourZeroAgain) {
    Screen s(PaintScreen());
    Print_Jump game;
    game.InitGame("cell", 4, 4, {1, 1, 1, 1}, s.root, "btnC");
    // Leaves colour 2 current, so frame 2 on cell1 further down proves that the colour was reset
    // along with the frames; otherwise cell1 would show 4.
    s.Click("btnC2");
    s.Click("cell0");
    game.Restart();
    EXPECT_EQ(s.Frames("cell", 4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(s.Frames("btnC", 4), (std::vector<int>{2, 1, 1, 1})) << "the current colour's swatch";
    s.Click("cell1");
    EXPECT_EQ(s.Child("cell1")->currentFrame(), 2) << "colour 0 again after the reset";
}

TEST(PrintJump, KeyReplacementAndTheTraceOfAFailure) {
    Screen s(PaintScreen());
    Print_Jump game;
    game.InitGame("cell", 4, 4, {1, 1, 1, 1}, s.root, "btnC");
    s.Click("btnC1");
    s.Click("cell2");
    // Trace returns the lines gathered so far and clears them; discarding them here leaves just
    // those of the next Check to compare.
    s.Trace();
    EXPECT_FALSE(game.Check());
    // The lines match the index of the cell that differs, the frame it shows and the frame the key
    // wants: cell2 was painted after btnC1, hence 3, where the key has 1.
    EXPECT_EQ(s.Trace(), (std::vector<std::string>{"2", "3", "1"}));
    // Print_Jump keeps a key it is handed, where Drag_Fill and Print_Color2 use it for one call.
    // The order of these calls therefore counts: before this line, Check() failed on the same
    // painting.
    EXPECT_TRUE(game.Check(Key{1, 1, 3, 1}));
    EXPECT_TRUE(game.Check()) << "the key given last replaced the stored key";
    EXPECT_TRUE(game.CheckV2()) << "CheckV2 reads the replaced stored key too";
    // cell2 does show frame 3, so it is the text that fails, not the number in it.
    EXPECT_FALSE(game.Check(Key{1, 1, "3", 1}));
    EXPECT_TRUE(s.Traced("Print_Jump: entry 2 is no frame number"));
}

TEST(PrintJumpV3, ColourModeOffUntilTheFirstSwatchClick) {
    Screen s(PaintScreen());
    Print_JumpV3 game;
    game.InitGame("cell", 4, 4, {1, 1, 1, 1}, s.root, "btnC", false);
    EXPECT_EQ(s.Frames("btnC", 4), (std::vector<int>{1, 1, 1, 1}));
    s.Click("cell0");
    EXPECT_EQ(s.Frames("cell", 4), (std::vector<int>{1, 1, 1, 1})) << "cells are inert";
    // A reset does not turn the colour mode on. Once a swatch click has done so, the mode outlasts
    // the second reset, which then lights swatch 0.
    game.Restart();
    EXPECT_EQ(s.Frames("btnC", 4), (std::vector<int>{1, 1, 1, 1})) << "no swatch lit yet";
    s.Click("btnC3");
    EXPECT_TRUE(game.ColourMode());
    EXPECT_EQ(s.Frames("btnC", 4), (std::vector<int>{1, 1, 1, 2}));
    s.Click("cell0");
    EXPECT_EQ(s.Child("cell0")->currentFrame(), 5);
    game.Restart();
    EXPECT_EQ(s.Frames("btnC", 4), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(s.Frames("cell", 4), (std::vector<int>{1, 1, 1, 1}));
    s.Click("cell1");
    EXPECT_EQ(s.Child("cell1")->currentFrame(), 2);
    s.Trace();
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(s.Trace().empty()) << "Print_JumpV3's check writes no trace";
    // The reset blanked cell0 and cell1 was then painted in colour 0, hence {1, 2, 1, 1}. This key
    // is kept as well, so the bare Check after it passes where the one above failed.
    EXPECT_TRUE(game.Check(Key{1, 2, 1, 1}));
    EXPECT_TRUE(game.Check());
}

TEST(PrintJumpV3, ColourModeOnLightsSwatchZeroFromTheStart) {
    Screen s(PaintScreen());
    Print_JumpV3 game;
    // With the last argument left out, the colour mode is on. cell0 takes colour 0 and shows 2,
    // cell1 takes colour 2 and shows 4; CheckV2 accepts that 4 for the -2, Check does not.
    game.InitGame("cell", 4, 4, {2, -2, 1, 1}, s.root, "btnC");
    EXPECT_EQ(s.Frames("btnC", 4), (std::vector<int>{2, 1, 1, 1}));
    s.Click("cell0");
    s.Click("btnC2");
    s.Click("cell1");
    EXPECT_EQ(s.Frames("cell", 4), (std::vector<int>{2, 4, 1, 1}));
    EXPECT_TRUE(game.CheckV2());
    EXPECT_FALSE(game.Check());
}

// Print_Color2: cells cell0-cell3, swatches btnC0-btnC2 with three colours.
constexpr rt::Rgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kGrey = 0x808080;

struct TintCase {
    const char* name;
    // Entries are colour indexes, not frames as in Print_Jump: 0 and up name a colour, -1 takes
    // any colour and -2 wants the cell unpainted. No key at all acts like -2 for the four cells.
    std::optional<Key> ans;
    std::vector<std::string> clicks;
    std::vector<int> painted;  // `ans` of cell0-cell3 afterwards
    bool pass;
};

// The mixed -1 row, traced: btnC2 gives cell0 and cell3 the value 2, btnC1 gives cell1 the value
// 1, and cell2 stays at -2.
const std::vector<TintCase> kTintCases = {
    {"cell 0 in colour 0 and nothing else passes",
     Key{0, -2, -2, -2},
     {"cell0"},
     {0, -2, -2, -2},
     true},
    {"an unpainted cell 0 fails", Key{0, -2, -2, -2}, {}, {-2, -2, -2, -2}, false},
    {"cell 0 in another colour fails",
     Key{0, -2, -2, -2},
     {"btnC1", "cell0"},
     {1, -2, -2, -2},
     false},
    {"painting a blank cell fails", Key{0, -2, -2, -2}, {"cell0", "cell3"}, {0, -2, -2, 0}, false},
    {"-1 takes any colour but no blank",
     Key{-1, -1, -2, 2},
     {"btnC2", "cell0", "cell3", "btnC1", "cell1"},
     {2, 1, -2, 2},
     true},
    {"-1 rejects an unpainted cell", Key{-1, -2, -2, -2}, {}, {-2, -2, -2, -2}, false},
    {"no key: every cell must stay unpainted", std::nullopt, {}, {-2, -2, -2, -2}, true},
    {"no key: a painted cell fails", std::nullopt, {"cell2"}, {-2, -2, 0, -2}, false},
    {"a short key fails", Key{-2, -2, -2}, {}, {-2, -2, -2, -2}, false},
};

class PrintColor2Table : public ::testing::TestWithParam<TintCase> {};

TEST_P(PrintColor2Table, PaintsByTint) {
    const TintCase& c = GetParam();
    Screen s(PaintScreen());
    Print_Color2 game;
    game.Init("cell", 4, {kRed, kGreen, kBlue}, c.ans, s.root, kGrey);
    for (const std::string& name : c.clicks) {
        s.Click(name);
    }
    const rt::Rgb colours[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 4; ++i) {
        const rt::Clip& cell = *s.Child("cell" + std::to_string(i));
        const int painted = c.painted[static_cast<std::size_t>(i)];
        EXPECT_EQ(NamedFields::Int(cell, NamedFields::kAns), painted) << "cell" << i;
        // The sign is tested first because an unpainted cell holds -2, which would index outside
        // the array.
        const rt::Rgb tint = painted < 0 ? kGrey : colours[painted];
        EXPECT_EQ(cell.colorTransform(), rt::ColorTransform::tint(tint)) << "cell" << i;
    }
    EXPECT_EQ(game.Check(), c.pass);
    // A passing Check writes "cheer" and a failing one does not, so this must follow the row's one
    // Check.
    EXPECT_EQ(s.Traced("cheer"), c.pass);
}

INSTANTIATE_TEST_SUITE_P(Print, PrintColor2Table, ::testing::ValuesIn(kTintCases),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(PrintColor2, SwatchesRestartAndAlternativeKey) {
    Screen s(PaintScreen());
    Print_Color2 game;
    game.Init("cell", 4, {kRed, kGreen, kBlue}, Key{0, 1, -2, -2}, s.root);
    EXPECT_EQ(s.Frames("btnC", 3), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(s.Child("cell0")->colorTransform(), rt::ColorTransform::tint(0xFFFFFF));
    s.Click("btnC2");
    EXPECT_EQ(s.Frames("btnC", 3), (std::vector<int>{1, 1, 2}));
    s.Click("cell0");
    // Three colours make swatches of btnC0-btnC2, so this click leaves colour 2 current and cell1
    // gets 2.
    s.Click("btnC4");  // beyond the colours: no swatch
    s.Click("cell1");
    EXPECT_EQ(NamedFields::Int(*s.Child("cell1"), NamedFields::kAns), 2);
    EXPECT_TRUE(game.Check(Key{2, 2, -2, -2}));
    EXPECT_FALSE(game.Check()) << "the alternative key was for one call only";
    game.Restart();
    EXPECT_EQ(s.Frames("btnC", 3), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(NamedFields::Int(*s.Child("cell0"), NamedFields::kAns), -2);
    s.Click("cell0");
    EXPECT_EQ(s.Child("cell0")->colorTransform(), rt::ColorTransform::tint(kRed));
    EXPECT_FALSE(game.Check(Key{0, "1", -2, -2}));
    EXPECT_TRUE(s.Traced("Print_Color2: entry 1 is no colour index"));
}

TEST(PrintColor2, NoColoursPaintsWithTheDefaultTintInsteadOfCrashing) {
    Screen s(PaintScreen());
    Print_Color2 game;
    game.Init("cell", 2, {}, std::nullopt, s.root, kGrey);
    // A click before any swatch means colour 0, which an empty list does not hold, so the cell
    // falls back on the default tint.
    s.Click("cell0");
    EXPECT_EQ(s.Child("cell0")->colorTransform(), rt::ColorTransform::tint(kGrey));
    EXPECT_EQ(s.Frames("btnC", 2), (std::vector<int>{1, 1})) << "no swatch is touched";
}

TEST(PrintConfig, MissingCellOrSwatchThrows) {
    Screen s(PaintScreen());
    Print_Jump a;
    // The screen has cell0-cell4, so a sixth cell is missing. In the two calls below the cells
    // suffice and the swatches do not: no clip is named with "color", and six colours would need
    // btnC5.
    EXPECT_THROW(a.InitGame("cell", 6, 2, {}, s.root, "btnC"), Korvane::MissingClip);
    EXPECT_FALSE(a.Check());
    Print_JumpV3 b;
    EXPECT_THROW(b.InitGame("cell", 2, 4, {1, 1}, s.root), Korvane::MissingClip)
        << "the default swatch prefix is \"color\"";
    Print_Color2 c;
    EXPECT_THROW(c.Init("cell", 2, std::vector<rt::Rgb>(6, kRed), std::nullopt, s.root),
                 Korvane::MissingClip);
    c.Restart();
    EXPECT_FALSE(c.Check());
    // The three games were given the same screen, so one click tells whether a failed Init left
    // cell0 responding; the identity transform tells that it was not tinted either.
    s.Click("cell0");
    EXPECT_EQ(s.Child("cell0")->currentFrame(), 1);
    EXPECT_TRUE(s.Child("cell0")->colorTransform().isIdentity());
}

}  // namespace
