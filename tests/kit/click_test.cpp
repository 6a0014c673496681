// The click mechanics on a screen of items btn0-btn4 (three frames each, so a third frame can
// be shown), a spare btn5 beyond every count, and the gate clip color0.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/Games/Click_Diff.h"
#include "Korvane/Games/Click_Jump.h"
#include "Korvane/Games/Click_JumpV2.h"
#include "Korvane/Games/Click_Switch.h"
#include "Korvane/Games/Click_SwitchV2.h"
#include "Korvane/Games/Click_Switch_CountV2.h"
#include "Korvane/MissingClip.h"
#include "MarksFixture.h"

namespace {

using kittest::marks::ModuleBuilder;
using kittest::marks::Screen;
using Korvane::Games::Click_Diff;
using Korvane::Games::Click_Jump;
using Korvane::Games::Click_JumpV2;
using Korvane::Games::Click_Switch;
using Korvane::Games::Click_Switch_CountV2;
using Korvane::Games::Click_SwitchV2;
using Korvane::Games::ClickRule;
using Korvane::Games::Key;

// With the default of six items and a count of five, btn5 is the spare. Items stand 70 apart from
// x 50, so btn3 is at (260, 100), well clear of the gate.
ModuleBuilder ClickScreen(int items = 6) {
    ModuleBuilder m("game1");
    kittest::marks::Family(m, "btn", items, 3, 100);
    kittest::marks::Gate(m);
    return m;
}

// The two Jump kinds at the end are one class under different click rules. The numeric value is
// what a failing table run prints, so the order here is the key to reading it.
enum class Kind { Switch, SwitchV2, JumpV2, JumpToggle, JumpOneWay };

// One mechanic of any of the four frame-key classes behind one face.
struct Rig {
    // Owns the mechanic with its type erased; the shared pointer still destroys it as its real
    // type. The functions below hold plain pointers into it, so they may be called only while this
    // is kept.
    std::shared_ptr<void> keep;
    std::function<void()> restart;
    std::function<bool(const std::optional<Key>&)> check;
    bool gated = false;
    // Whether a click on a configured item must leave an "abc" line in the trace.
    bool tracesAbc = false;
};

// Builds and configures one mechanic. The screen must outlive the rig, since the mechanic works on
// the screen's clips.
Rig Make(Kind kind, Screen& s, int def, int jump, Key ans, int count) {
    Rig rig;
    // Generic, because the classes are used here only through the Restart and Check that they have
    // in common. Storing the shared pointer keeps the mechanic alive after the case's local `m` is
    // gone.
    auto bind = [&rig](auto mechanic) {
        rig.keep = mechanic;
        rig.restart = [m = mechanic.get()] { m->Restart(); };
        rig.check = [m = mechanic.get()](const std::optional<Key>& k) { return m->Check(k); };
    };
    switch (kind) {
        case Kind::Switch: {
            auto m = std::make_shared<Click_Switch>();
            m->Init(def, jump, std::move(ans), count, s.root);
            bind(m);
            break;
        }
        case Kind::SwitchV2: {
            auto m = std::make_shared<Click_SwitchV2>();
            m->Init(def, jump, std::move(ans), count, s.root, s.Child("color0"));
            bind(m);
            rig.gated = true;
            break;
        }
        case Kind::JumpV2: {
            auto m = std::make_shared<Click_JumpV2>();
            m->Init(def, jump, std::move(ans), count, s.root, s.Child("color0"));
            bind(m);
            rig.gated = rig.tracesAbc = true;
            break;
        }
        case Kind::JumpToggle:
        case Kind::JumpOneWay: {
            const ClickRule rule = kind == Kind::JumpToggle ? ClickRule::Toggle : ClickRule::OneWay;
            auto m = std::make_shared<Click_Jump>(rule);
            m->Init(def, jump, std::move(ans), count, s.root);
            bind(m);
            rig.tracesAbc = kind == Kind::JumpToggle;
            break;
        }
    }
    return rig;
}

// A script step: click an item or the gate, restart, show a frame by hand, expect frames or a
// verdict.
struct Step {
    // One struct serves all operations: `item` is read by ClickItem and Show, `frames` by Show and
    // Frames, and `key` and `pass` by Check.
    enum Op { ClickItem, ClickGate, Restart, Show, Frames, Check } op;
    int item = 0;
    std::vector<int> frames = {};
    std::optional<Key> key = std::nullopt;
    bool pass = false;
};
Step Click(int i) {
    return {Step::ClickItem, i};
}
Step Gate() {
    return {Step::ClickGate};
}
Step Reset() {
    return {Step::Restart};
}
// The frame travels as a one-entry list, which the runner reads back as frames[0].
Step Show(int i, int frame) {
    return {Step::Show, i, {frame}};
}
// The list's length decides how many items are compared, counted from btn0: five numbers cover the
// configured items, a sixth takes in the spare btn5.
Step Expect(std::vector<int> frames) {
    return {Step::Frames, 0, std::move(frames)};
}
// Without a key the check judges by the one given at configuration. Key{} is not the same: it is a
// key that is present but empty.
Step Verdict(bool pass, std::optional<Key> key = std::nullopt) {
    return {Step::Check, 0, {}, std::move(key), pass};
}

// One script, run from the start for each kind listed. `def` is the frame shown at rest, `jump`
// the frame of a marked item, `ans` the key handed to Init.
struct ClickCase {
    const char* name;
    std::vector<Kind> kinds;
    int def, jump;
    Key ans;
    std::vector<Step> steps;
};

// The kinds where a click on a marked item takes the mark off again; one-way is left out because
// its marks stay until the reset.
const std::vector<Kind> kToggles = {Kind::Switch, Kind::SwitchV2, Kind::JumpV2, Kind::JumpToggle};
const std::vector<Kind> kAll = {Kind::Switch, Kind::SwitchV2, Kind::JumpV2, Kind::JumpToggle,
                                Kind::JumpOneWay};

// Scripts that click items on gated kinds start with Gate(), as those kinds ignore items until
// then; for the others that click changes nothing. In the inverted case the rest frame is 2 and
// the key asks btn0 for 1: the check fails at first, passes once a click shows frame 1, and fails
// again after the reset.
const std::vector<ClickCase> kClickCases = {
    {"configuration shows the default frame and a reset right after changes nothing",
     kAll,
     2,
     1,
     {2, 2, 2, 2, 2},
     {Expect({2, 2, 2, 2, 2, 1}), Verdict(true), Reset(), Expect({2, 2, 2, 2, 2, 1}),
      Verdict(true)}},
    {"toggle: two clicks bring an item back; marks are judged by frame number",
     kToggles,
     1,
     2,
     {2, 1, 1, 2, 1},
     {Gate(), Click(0), Click(3), Expect({2, 1, 1, 2, 1}), Verdict(true), Click(0),
      Expect({1, 1, 1, 2, 1}), Verdict(false), Click(0), Verdict(true)}},
    {"toggle from a third frame goes to the default frame",
     kToggles,
     1,
     2,
     {1, 1, 1, 1, 1},
     {Gate(), Show(2, 3), Click(2), Expect({1, 1, 1, 1, 1}), Verdict(true)}},
    {"one-way: a second click leaves the item marked until the reset",
     {Kind::JumpOneWay},
     1,
     2,
     {2, 1, 1, 1, 1},
     {Click(0), Click(0), Expect({2, 1, 1, 1, 1}), Verdict(true), Show(1, 3), Click(1),
      Expect({2, 2, 1, 1, 1}), Reset(), Expect({1, 1, 1, 1, 1})}},
    {"inverted frames: a key of all 2s passes after the reset, entry 1 demands a mark",
     kAll,
     2,
     1,
     {1, 2, 2, 2, 2},
     {Verdict(false), Gate(), Click(0), Verdict(true), Reset(), Verdict(false),
      Verdict(true, Key{2, 2, 2, 2, 2})}},
    {"a short key leaves the further items free; an empty key always passes",
     kToggles,
     1,
     2,
     {2, 1},
     {Gate(), Click(0), Click(4), Verdict(true), Verdict(true, Key{}), Click(1), Verdict(false),
      Verdict(true, Key{})}},
    {"an alternative key is for that call only",
     kAll,
     1,
     2,
     {1, 1, 1, 1, 1},
     {Gate(), Click(1), Verdict(false), Verdict(true, Key{1, 2, 1, 1, 1}), Verdict(false)}},
    {"a key longer than the family or with a non-number fails, it does not crash",
     kAll,
     1,
     2,
     {1, 1, 1, 1, 1},
     {Verdict(false, Key{1, 1, 1, 1, 1, 1, 1}), Verdict(false, Key{1, "x"}), Verdict(true)}},
    {"the spare item beyond the count is inert",
     kAll,
     1,
     2,
     {1, 1, 1, 1, 1},
     {Gate(), Show(5, 3), Click(5), Expect({1, 1, 1, 1, 1, 3})}},
};

class ClickTable : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTable, Runs) {
    const ClickCase& c = GetParam();
    for (Kind kind : c.kinds) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)));
        // A fresh screen per kind, so frames, gate and trace lines do not carry over. It is
        // declared before the rig and so is destroyed after it.
        Screen s(ClickScreen());
        Rig rig = Make(kind, s, c.def, c.jump, c.ans, 5);
        int clicks = 0;
        for (const Step& step : c.steps) {
            switch (step.op) {
                case Step::ClickItem:
                    s.Click("btn" + std::to_string(step.item));
                    // Only items 0 to 4 count, as the spare must not trace. The gate's state is
                    // not looked at here, so a script for a gated, tracing kind has to open the
                    // gate before its first item click.
                    clicks += step.item < 5;
                    break;
                case Step::ClickGate:
                    s.ClickGate();
                    break;
                case Step::Restart:
                    rig.restart();
                    break;
                case Step::Show:
                    // Sets the frame behind the mechanic's back; this is no click, so it adds
                    // nothing to the expected trace count.
                    s.Child("btn" + std::to_string(step.item))->gotoAndStop(step.frames[0]);
                    break;
                case Step::Frames:
                    EXPECT_EQ(s.Frames("btn", static_cast<int>(step.frames.size())), step.frames);
                    break;
                case Step::Check:
                    EXPECT_EQ(rig.check(step.key), step.pass);
                    break;
            }
        }
        int abc = 0;
        for (const std::string& line : s.Trace()) {
            abc += line == "abc";
        }
        // An exact count: a missing line, a doubled one, or one from a kind that should be silent
        // fails the run.
        EXPECT_EQ(abc, rig.tracesAbc ? clicks : 0);
    }
}

// Test names allow only letters, digits and underscores, so the index stands in for the
// descriptive name; case3 is the fourth entry of the table.
INSTANTIATE_TEST_SUITE_P(Click, ClickTable, ::testing::ValuesIn(kClickCases),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

// Gate closed, then open, and a reset does not close it.
TEST(ClickGate, ClosedUntilTheGateClipIsClickedAndStaysOpenAfterRestart) {
    for (Kind kind : {Kind::SwitchV2, Kind::JumpV2}) {
        Screen s(ClickScreen());
        Rig rig = Make(kind, s, 1, 2, {1, 1, 1}, 3);
        s.Click("btn0");
        s.Click("btn1");
        EXPECT_EQ(s.Frames("btn", 3), (std::vector<int>{1, 1, 1}));
        EXPECT_FALSE(s.Traced("abc")) << "a click the gate stops leaves no trace";
        s.ClickGate();
        EXPECT_EQ(s.Child("color0")->currentFrame(), 1) << "the gate clip's look is its art";
        s.Click("btn0");
        EXPECT_EQ(s.Frames("btn", 3), (std::vector<int>{2, 1, 1}));
        rig.restart();
        EXPECT_EQ(s.Frames("btn", 3), (std::vector<int>{1, 1, 1}));
        // No new gate click comes before this one, so a mark on btn2 shows that the gate stayed
        // open through the reset.
        s.Click("btn2");
        EXPECT_EQ(s.Frames("btn", 3), (std::vector<int>{1, 1, 2}));
    }
}

TEST(ClickGate, SetSelectedColorClosesAndOpensTheGate) {
    Screen s(ClickScreen());
    Click_SwitchV2 game;
    game.Init(1, 2, {1, 1}, 2, s.root, s.Child("color0"), "btn");
    // Opens the gate from code, with no click on color0.
    game.setSelectedColor(true);
    s.Click("btn0");
    EXPECT_EQ(s.Frames("btn", 2), (std::vector<int>{2, 1}));
    game.setSelectedColor();  // default false closes it
    s.Click("btn1");
    EXPECT_EQ(s.Frames("btn", 2), (std::vector<int>{2, 1}));
    // A gate closed from code can still be opened by its clip.
    s.ClickGate();
    s.Click("btn1");
    EXPECT_EQ(s.Frames("btn", 2), (std::vector<int>{2, 2}));
}

TEST(ClickGate, TwoMechanicsOnOneGateClipOpenAtOneClick) {
    ModuleBuilder m = ClickScreen();
    // The second family sits in a row at y 300, away from the buttons at y 100, so a click reaches
    // one mechanic's item only.
    kittest::marks::Family(m, "it", 4, 2, 300);
    Screen s(m);
    Click_JumpV2 first;
    Click_Switch_CountV2 second;
    first.Init(1, 2, {2, 1}, 2, s.root, s.Child("color0"));
    second.Init("it", 1, 2, 0, 4, 1, s.root, s.Child("color0"));
    s.Click("btn0");
    s.Click("it0");
    EXPECT_FALSE(first.GateOpen());
    EXPECT_FALSE(second.GateOpen());
    s.ClickGate();
    EXPECT_TRUE(first.GateOpen());
    EXPECT_TRUE(second.GateOpen());
    // If the clicks before the gate opened had counted, these would toggle the items back and both
    // checks would fail.
    s.Click("btn0");
    s.Click("it0");
    EXPECT_TRUE(first.Check());
    EXPECT_TRUE(second.Check());
}

TEST(ClickConfig, MissingItemOrGateThrowsAndLeavesAnInertMechanic) {
    Screen s(ClickScreen(3));
    Click_Switch a;
    // The screen has btn0 to btn2 and the call asks for four items, so btn3 is the missing one.
    EXPECT_THROW(a.Init(1, 2, {1, 1, 1, 1}, 4, s.root), Korvane::MissingClip);
    a.Restart();
    EXPECT_FALSE(a.Check());
    EXPECT_TRUE(s.Traced("Click_Switch: not configured"));
    // btn0 does exist; its frame staying at 1 shows that the failed Init left no working click
    // handler behind.
    s.Click("btn0");
    EXPECT_EQ(s.Child("btn0")->currentFrame(), 1);

    Click_JumpV2 b;
    // Here the item is present and only the gate is missing.
    EXPECT_THROW(b.Init(1, 2, {1}, 1, s.root, nullptr), Korvane::MissingClip);
    s.Click("btn0");
    EXPECT_EQ(s.Child("btn0")->currentFrame(), 1);
    EXPECT_FALSE(b.Check());
}

TEST(ClickConfig, BadKeysTraceWhatWasWrong) {
    Screen s(ClickScreen());
    Click_Switch game;
    // A key that is too long does not make Init throw; the mismatch is reported by the check.
    game.Init(1, 2, {1, 1, 1, 1, 1, 1, 1}, 5, s.root);
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(s.Traced("Click_Switch: key of 7 entries for 5 items"));
    EXPECT_FALSE(game.Check(Key{1, {1}}));
    // Entries are numbered from 0 in the message, so entry 1 is the second one.
    EXPECT_TRUE(s.Traced("Click_Switch: entry 1 is no frame number"));
}

TEST(ClickSwitchCountV2, CountsMarkedItemsFromTheStartIndex) {
    ModuleBuilder m("game1");
    // Twelve items leave btn0 and btn1 before the counted range and btn11 after it, to test both
    // edges.
    kittest::marks::Family(m, "btn", 12, 2, 100);
    kittest::marks::Gate(m);
    Screen s(m);
    Click_Switch_CountV2 game;
    // Items btn2-btn10, six of them to mark.
    game.Init("btn", 1, 2, 2, 9, 6, s.root, s.Child("color0"));
    s.ClickGate();
    s.Click("btn0");
    s.Click("btn11");
    EXPECT_EQ(s.Child("btn0")->currentFrame(), 1);
    EXPECT_EQ(s.Child("btn11")->currentFrame(), 1);
    // One mark short, exactly six, six in another order that includes both ends of the range, and
    // one too many.
    const struct {
        std::vector<int> marked;
        bool pass;
    } cases[] = {{{2, 3, 4, 5, 6}, false},
                 {{2, 3, 4, 5, 6, 7}, true},
                 {{10, 9, 8, 4, 3, 2}, true},
                 {{2, 3, 4, 5, 6, 7, 8}, false}};
    for (const auto& c : cases) {
        // Clears the previous round's marks; without it, clicking the same items again would
        // toggle them off.
        game.Restart();
        for (int i : c.marked) {
            s.Click("btn" + std::to_string(i));
        }
        EXPECT_EQ(game.Check(), c.pass) << c.marked.size() << " marked";
    }
    // Relies on the seven marks left by the last round, btn2 to btn8. Unmarking btn2 below brings
    // the count to the configured six.
    EXPECT_TRUE(game.Check(7)) << "a count given to the check wins over _ansCount";
    EXPECT_FALSE(game.Check(6));
    s.Click("btn2");  // toggles off
    EXPECT_TRUE(game.Check());
    game.Restart();
    // Zero is a real count here and not a request for the configured one, which would fail with
    // nothing marked.
    EXPECT_TRUE(game.Check(0));
}

TEST(ClickDiff, PairsMarkEachOtherAndAllMustBeFound) {
    ModuleBuilder m("game1");
    kittest::marks::Family(m, "d", 10, 2, 100);
    Screen s(m);
    Click_Diff game;
    game.InitGame("d", 10, s.root);
    EXPECT_TRUE(s.Traced("restart"));
    // Half of ten is 5, so item i pairs with i + 5, and a click on d3 marks d8 too.
    s.Click("d3");
    EXPECT_EQ(s.Frames("d", 10), (std::vector<int>{1, 1, 1, 2, 1, 1, 1, 1, 2, 1}));
    s.Click("d8");  // already found
    EXPECT_EQ(s.Frames("d", 10), (std::vector<int>{1, 1, 1, 2, 1, 1, 1, 1, 2, 1}));
    EXPECT_FALSE(game.Check());
    // These mark 0 and 5, 6 and 1, 2 and 7. With 3 and 8 already found, only 4 and 9 remain, so
    // the check must keep failing.
    for (const char* name : {"d0", "d6", "d2"}) {
        s.Click(name);
        EXPECT_FALSE(game.Check());
    }
    s.Click("d9");  // the last pair, 4-9
    EXPECT_TRUE(game.Check());
    EXPECT_EQ(s.Frames("d", 10), std::vector<int>(10, 2));
    game.Restart();
    EXPECT_EQ(s.Frames("d", 10), std::vector<int>(10, 1));
    EXPECT_FALSE(game.Check());
}

TEST(ClickDiff, OddCountPairsAcrossHalf) {
    ModuleBuilder m("game1");
    kittest::marks::Family(m, "d", 5, 2, 100);
    Screen s(m);
    Click_Diff game;
    game.InitGame("d", 5, s.root);  // half 2
    // An item at or beyond half pairs with the one half below it: 4 - 2 = 2.
    s.Click("d4");
    EXPECT_EQ(s.Frames("d", 5), (std::vector<int>{1, 1, 2, 1, 2}));
    game.Restart();
    // Item 2 pairs downwards with 0, not upwards with 4, so item 4 gets marked only by a click on
    // itself.
    s.Click("d2");
    EXPECT_EQ(s.Frames("d", 5), (std::vector<int>{2, 1, 2, 1, 1}));
    s.Click("d1");
    EXPECT_EQ(s.Frames("d", 5), (std::vector<int>{2, 2, 2, 2, 1}));
    // Items 0 to 3 are marked, but the unpaired last item still has to be found.
    EXPECT_FALSE(game.Check());
    game.Restart();
    s.Click("d0");  // marks 0 and 2
    s.Click("d1");  // marks 1 and 3
    s.Click("d4");  // marks 4 (and 2 again)
    EXPECT_TRUE(game.Check());
}

}  // namespace
