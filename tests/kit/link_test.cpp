// The link mechanics on a screen of points p0-p5 in a row (y 100), a spare p6 and the gate clip
// color0. Clicks land on each point's registration point; moves go wherever a step says.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/Games/LinkPoints.h"
#include "Korvane/Games/Link_MultiV2.h"
#include "Korvane/Games/Link_MultiV3.h"
#include "Korvane/Games/Link_Single.h"
#include "Korvane/Games/Link_Single4.h"
#include "Korvane/Games/NamedFields.h"
#include "Korvane/MissingClip.h"
#include "MarksFixture.h"

namespace {

using kittest::marks::ModuleBuilder;
using kittest::marks::Screen;
using Korvane::Games::Key;
using Korvane::Games::Link_MultiV2;
using Korvane::Games::Link_MultiV3;
using Korvane::Games::Link_Single;
using Korvane::Games::Link_Single4;
using Korvane::Games::LinkPoints;
using Korvane::Games::NamedFields;

constexpr int kPoints = 6;

ModuleBuilder LinkScreen() {
    ModuleBuilder m("game1");
    kittest::marks::Family(m, "p", kPoints + 1, 1, 100);
    kittest::marks::Gate(m);
    return m;
}

enum class Kind { Single, Single4, MultiV2, MultiV3 };

// One face for the four mechanics, so that a table can run the same steps on each. The functions
// hold a raw pointer into keep and are valid only as long as the Rig, or a copy of it, lives.
struct Rig {
    // shared_ptr<void> still destroys the object as its real type, because the deleter was fixed
    // when make_shared built it.
    std::shared_ptr<void> keep;
    std::function<void()> initState;
    std::function<bool()> check;
    std::function<const Korvane::Games::DrawLine&()> lines;
    // Points of a gated kind ignore clicks until the gate clip is clicked; multi selects how
    // LinksOf reads the partners.
    bool gated = false;
    bool multi = false;
};

Rig Make(Kind kind, Screen& s, Key ans) {
    Rig rig;
    // rig is captured by reference and bind is called only while Make runs; the functions stored
    // in rig take the pointer by value and so outlive this lambda.
    auto bind = [&rig](auto m) {
        rig.keep = m;
        rig.initState = [p = m.get()] { p->InitState(); };
        rig.check = [p = m.get()] { return p->Check(); };
        rig.lines = [p = m.get()]() -> const Korvane::Games::DrawLine& { return p->Lines(); };
    };
    switch (kind) {
        case Kind::Single: {
            auto m = std::make_shared<Link_Single>();
            m->Init("p", std::move(ans), s.root);
            bind(m);
            break;
        }
        case Kind::Single4: {
            auto m = std::make_shared<Link_Single4>();
            m->Init("p", std::move(ans), s.root, s.Child("color0"));
            bind(m);
            rig.gated = true;
            break;
        }
        case Kind::MultiV2: {
            auto m = std::make_shared<Link_MultiV2>();
            m->Init("p", std::move(ans), s.root);
            bind(m);
            rig.multi = true;
            break;
        }
        case Kind::MultiV3: {
            auto m = std::make_shared<Link_MultiV3>();
            m->Init("p", std::move(ans), s.root, s.Child("color0"));
            bind(m);
            rig.gated = rig.multi = true;
            break;
        }
    }
    return rig;
}

// Partners of every point: {} unlinked, {b} one partner, the list for the multi classes.
using Links = std::vector<std::vector<int>>;

// Brings both storage forms to one list per point, so that one expected table serves every kind: a
// single partner 3 becomes {3}, no partner becomes {}. The spare p6 is not read.
Links LinksOf(const Screen& s, bool multi) {
    Links out;
    for (int i = 0; i < kPoints; ++i) {
        const rt::Clip& p = *s.Child("p" + std::to_string(i));
        if (multi) {
            out.push_back(LinkPoints::PartnersOf(p));
        } else if (auto partner = LinkPoints::PartnerOf(p)) {
            out.push_back({*partner});
        } else {
            out.push_back({});
        }
    }
    return out;
}

// The line clips on the screen root: the children the module did not place.
std::vector<rt::ClipPtr> LineClips(const Screen& s) {
    std::vector<rt::ClipPtr> lines;
    for (const rt::ClipPtr& c : s.root->children()) {
        if (c->name().empty() && !c->symbol()) {
            lines.push_back(c);
        }
    }
    return lines;
}

// One entry of a script; op decides which of the other fields count. The helpers below fill them
// by position, so the order of the fields matters.
struct Step {
    enum Op { Point, MoveTo, Gate, InitState, Expect } op;
    int point = 0;
    rt::Point at = {};
    Links links = {};
    int lines = 0;
};
Step P(int i) {
    return {Step::Point, i};
}
Step MoveTo(double x, double y) {
    return {Step::MoveTo, 0, {x, y}};
}
Step Reset() {
    return {Step::InitState};
}
Step Expect(Links links, int lines) {
    return {Step::Expect, 0, {}, std::move(links), lines};
}

struct LinkCase {
    const char* name;
    std::vector<Kind> kinds;
    std::vector<Step> steps;
};

// These lists are defined ahead of kLinkCases, which copies them: globals of one file are
// initialised in the order they are written.
const std::vector<Kind> kOne = {Kind::Single, Kind::Single4};
const std::vector<Kind> kMany = {Kind::MultiV2, Kind::MultiV3};
const std::vector<Kind> kAllKinds = {Kind::Single, Kind::Single4, Kind::MultiV2, Kind::MultiV3};

// Read each script as pairs of clicks: the first starts a line, the second ends it, and the same
// point twice cancels. A pending line counts as a clip, so after 0, 3, 5 there are two. In the
// one-partner case the next click on 3 drops 0-3 with its line and leaves one. With many partners
// 0, 3, 3, 0, 0, 5 is read as 0-3, 3-0 and 0-5, giving p0 the list [3, 3, 5] and three lines. In
// the last case p0 only begins a line; had p6 answered, p0 would show the partner 6.
const std::vector<LinkCase> kLinkCases = {
    {"a reset right after configuration changes nothing",
     kAllKinds,
     {Reset(), Expect({{}, {}, {}, {}, {}, {}}, 0)}},
    {"click 0 then 3 links both ways with one line",
     kAllKinds,
     {P(0), Expect({{}, {}, {}, {}, {}, {}}, 1), P(3), Expect({{3}, {}, {}, {0}, {}, {}}, 1)}},
    {"click a point twice cancels: the rubber band goes, nothing is linked",
     kAllKinds,
     {P(0), MoveTo(300, 300), P(0), Expect({{}, {}, {}, {}, {}, {}}, 0), P(1), P(2),
      Expect({{}, {2}, {1}, {}, {}, {}}, 1)}},
    {"one partner: linking 0 again to 5 undoes 0-3",
     kOne,
     {P(0), P(3), P(0), Expect({{}, {}, {}, {}, {}, {}}, 1), P(5),
      Expect({{5}, {}, {}, {}, {}, {0}}, 1)}},
    {"one partner: linking 5 to 3 undoes 0-3",
     kOne,
     {P(0), P(3), P(5), Expect({{3}, {}, {}, {0}, {}, {}}, 2), P(3),
      Expect({{}, {}, {}, {5}, {}, {3}}, 1)}},
    {"one partner: clicking a linked point undoes its link at once, a second click cancels",
     kOne,
     {P(0), P(3), P(3), Expect({{}, {}, {}, {}, {}, {}}, 1), P(3),
      Expect({{}, {}, {}, {}, {}, {}}, 0)}},
    {"many partners: links accumulate, the same pair twice gives two entries and two lines",
     kMany,
     {P(0), P(3), P(3), P(0), P(0), P(5), Expect({{3, 3, 5}, {}, {}, {0, 0}, {}, {0}}, 3), P(5),
      P(5), Expect({{3, 3, 5}, {}, {}, {0, 0}, {}, {0}}, 3)}},
    {"InitState while pending removes every line; the next click starts a new link",
     kAllKinds,
     {P(0), P(1), P(2), Reset(), Expect({{}, {}, {}, {}, {}, {}}, 0), P(4), P(1),
      Expect({{}, {4}, {}, {}, {1}, {}}, 1)}},
    {"the spare point beyond the key is inert",
     kAllKinds,
     {P(6), P(0), Expect({{}, {}, {}, {}, {}, {}}, 1)}},
};

class LinkTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTable, Runs) {
    for (Kind kind : GetParam().kinds) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)));
        Screen s(LinkScreen());
        // No step runs a check, so the entries do not matter here, only that there are six of
        // them. Each is an empty list.
        Rig rig = Make(kind, s, Key(kPoints, Key::value_type(std::vector<int>{})));
        if (rig.gated) {
            s.ClickGate();
        }
        for (const Step& step : GetParam().steps) {
            switch (step.op) {
                case Step::Point:
                    s.Click("p" + std::to_string(step.point));
                    break;
                case Step::MoveTo:
                    s.Move(step.at);
                    break;
                case Step::Gate:
                    s.ClickGate();
                    break;
                case Step::InitState:
                    rig.initState();
                    break;
                case Step::Expect:
                    EXPECT_EQ(LinksOf(s, rig.multi), step.links);
                    EXPECT_EQ(LineClips(s).size(), static_cast<std::size_t>(step.lines));
                    break;
            }
        }
    }
}

// Tests are named by index, since the case names contain blanks and gtest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Link, LinkTable, ::testing::ValuesIn(kLinkCases),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(Link, TheLineRunsFromTheFirstClickToTheLastMoveAndIsSharedByThePair) {
    Screen s(LinkScreen());
    Link_Single game;
    // Parentheses make six entries of -1; braces would make the two entries 6 and -1.
    game.Init("p", Key(kPoints, -1), s.root);
    const rt::Point first{s.At("p0").x + 10, s.At("p0").y - 5};  // off centre, inside p0
    s.world.Click(first);
    s.Move({200, 300});
    s.Move({250, 120});
    s.Click("p3");  // the click itself moves nothing
    const auto lines = LineClips(s);
    ASSERT_EQ(lines.size(), 1u);
    const auto& segments = lines[0]->graphics().segments();
    ASSERT_EQ(segments.size(), 1u);
    // The start is the place of the click, not p0's registration point.
    EXPECT_EQ(segments[0].from, first);
    EXPECT_EQ(segments[0].to, (rt::Point{250, 120}));
    EXPECT_EQ(segments[0].thickness, 3);
    EXPECT_EQ(segments[0].color, 0xFF0000u);
    EXPECT_EQ(LinkPoints::LineOf(*s.Child("p0")), lines[0]);
    EXPECT_EQ(LinkPoints::LineOf(*s.Child("p3")), lines[0]);
    EXPECT_EQ(NamedFields::Int(*s.Child("p3"), NamedFields::kIndex), 3);
    s.Move({600, 600});
    EXPECT_EQ(lines[0]->graphics().segments()[0].to, (rt::Point{250, 120})) << "stopped";
}

TEST(Link, GateClosedStartsNoLineAndStaysOpenAfterInitState) {
    for (Kind kind : {Kind::Single4, Kind::MultiV3}) {
        Screen s(LinkScreen());
        Rig rig = Make(kind, s, Key(kPoints, Key::value_type(std::vector<int>{})));
        s.Click("p0");
        s.Click("p1");
        // With the gate closed even the first click must leave no trace, or a later click on p0
        // could end a link instead of starting one.
        EXPECT_TRUE(LineClips(s).empty());
        EXPECT_EQ(LinksOf(s, rig.multi), Links(kPoints));
        s.ClickGate();
        // The reset comes after the opening: if it closed the gate, the next two clicks would make
        // no line.
        rig.initState();
        s.Click("p0");
        s.Click("p1");
        EXPECT_EQ(LineClips(s).size(), 1u);
        EXPECT_EQ(LinksOf(s, rig.multi)[0], std::vector<int>{1});
    }
}

TEST(Link, OneGateClipOpensALinkAndAClickMechanicAtOnce) {
    Screen s(LinkScreen());
    Link_Single4 links;
    Link_MultiV3 more;
    links.Init("p", {1, 0, -1, -1, -1, -1}, s.root, s.Child("color0"));
    more.Init("p", {{}, {}, {}, {}, {}, {}}, s.root, s.Child("color0"));
    s.ClickGate();
    EXPECT_TRUE(links.GateOpen());
    EXPECT_TRUE(more.GateOpen());
}

// Checks of the one-partner classes after the links are made.
struct OneCheck {
    const char* name;
    Kind kind;
    std::vector<std::pair<int, int>> pairs;
    Key ans;
    bool pass;
};

// Negative entries differ between the two classes. Link_Single passes over those tried here, down
// to -5. Link_Single4 passes over -1, wants no link for -2, and takes -3 as a partner to be
// matched, which partner 3 does not do. In {3, -2, -2, 0, -2, -2} the link 0-3 satisfies entries 0
// and 3 and the others are unlinked; adding 4-5 makes entry 4 fail. The text "3" fails although
// the partner is 3, because the entry must be a number.
const std::vector<OneCheck> kOneChecks = {
    {"all negative entries pass with no link", Kind::Single, {}, {-1, -2, -1, -5, -1, -1}, true},
    {"partners as the key pass", Kind::Single, {{0, 3}, {1, 2}}, {3, 2, 1, 0, -1, -1}, true},
    {"an unlinked point fails", Kind::Single, {{0, 3}}, {3, 2, 1, 0, -1, -1}, false},
    {"a wrong partner fails", Kind::Single, {{0, 3}, {1, 5}}, {3, 2, -1, 0, -1, -1}, false},
    {"Link_Single takes -2 as a skip", Kind::Single, {{4, 5}}, {-1, -1, -1, -1, -2, -2}, true},
    {"Link_Single4: -1 skips", Kind::Single4, {{4, 5}}, {-1, -1, -1, -1, -1, -1}, true},
    {"Link_Single4: -2 passes while unlinked",
     Kind::Single4,
     {{0, 3}},
     {3, -2, -2, 0, -2, -2},
     true},
    {"Link_Single4: -2 fails once linked",
     Kind::Single4,
     {{0, 3}, {4, 5}},
     {3, -2, -2, 0, -2, -2},
     false},
    {"Link_Single4: -3 demands a partner -3",
     Kind::Single4,
     {{0, 3}},
     {-3, -1, -1, -1, -1, -1},
     false},
    {"a text entry fails as bad configuration",
     Kind::Single,
     {{0, 3}},
     {"3", -1, -1, 0, -1, -1},
     false},
};

class OneCheckTable : public ::testing::TestWithParam<OneCheck> {};

TEST_P(OneCheckTable, Checks) {
    const OneCheck& c = GetParam();
    Screen s(LinkScreen());
    Rig rig = Make(c.kind, s, c.ans);
    s.ClickGate();
    for (auto [a, b] : c.pairs) {
        s.Click("p" + std::to_string(a));
        s.Click("p" + std::to_string(b));
    }
    s.Trace();
    EXPECT_EQ(rig.check(), c.pass);
    EXPECT_EQ(rig.check(), c.pass) << "a check changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Link, OneCheckTable, ::testing::ValuesIn(kOneChecks),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(Link, SingleCheckTracesEveryLinkUpToTheFirstFailure) {
    Screen s(LinkScreen());
    Link_Single game;
    game.Init("p", {3, -1, 5, 0, -1, -1}, s.root);
    s.Click("p0");
    s.Click("p3");
    s.Trace();
    EXPECT_FALSE(game.Check());
    // Entry 0 wants 3 and has it; entry 1 is skipped but still traced; entry 2 wants 5, is
    // unlinked and ends the check. Entries 3 to 5 are therefore not traced.
    EXPECT_EQ(s.Trace(), (std::vector<std::string>{"link 3", "link null", "link null"}));
}

struct ManyCheck {
    const char* name;
    std::vector<std::pair<int, int>> pairs;
    Key ans;
    bool pass;
};

// A filled list names the permitted partners: at least one link is needed, and every partner made
// must be in the list. So [3, 4] passes with 3 alone or with 3, 3 and 4, and fails with 3 and 5 or
// with nothing. [] puts no condition on the point and [-2] wants it unlinked. In the case with
// both ends, p0 holds 3 as its entry allows, but p3 holds 0 where its entry allows 1. A plain 0
// fails in place of a list although 0 is the partner.
const std::vector<ManyCheck> kManyChecks = {
    {"[3, 4]: linked to 3 only passes", {{0, 3}}, {{3, 4}, {}, {}, {}, {}, {}}, true},
    {"[3, 4]: linked to 3 twice and to 4 passes",
     {{0, 3}, {3, 0}, {4, 0}},
     {{3, 4}, {}, {}, {}, {}, {}},
     true},
    {"[3, 4]: linked to 3 and 5 fails", {{0, 3}, {0, 5}}, {{3, 4}, {}, {}, {}, {}, {}}, false},
    {"[3, 4]: unlinked fails", {}, {{3, 4}, {}, {}, {}, {}, {}}, false},
    {"[-2] passes only unlinked", {{1, 2}}, {{-2}, {}, {}, {}, {}, {}}, true},
    {"[-2] fails once linked", {{0, 2}}, {{-2}, {}, {}, {}, {}, {}}, false},
    {"[] always passes", {{0, 1}, {0, 2}}, {{}, {}, {}, {}, {}, {}}, true},
    {"both ends are judged", {{0, 3}}, {{3}, {}, {}, {1}, {}, {}}, false},
    {"a number where a list is expected fails as bad configuration",
     {{0, 3}},
     {{3}, {}, {}, 0, {}, {}},
     false},
};

class ManyCheckTable : public ::testing::TestWithParam<ManyCheck> {};

TEST_P(ManyCheckTable, Checks) {
    const ManyCheck& c = GetParam();
    for (Kind kind : kMany) {
        Screen s(LinkScreen());
        Rig rig = Make(kind, s, c.ans);
        s.ClickGate();
        for (auto [a, b] : c.pairs) {
            s.Click("p" + std::to_string(a));
            s.Click("p" + std::to_string(b));
        }
        EXPECT_EQ(rig.check(), c.pass) << static_cast<int>(kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Link, ManyCheckTable, ::testing::ValuesIn(kManyChecks),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(Link, ManyCheckTracesWhereItFailedAndBadEntriesAreReported) {
    Screen s(LinkScreen());
    Link_MultiV2 game;
    game.Init("p", {{}, {}, {}, {0, 1}, {}, 7}, s.root);
    s.Click("p3");
    s.Click("p0");
    s.Click("p3");
    s.Click("p4");
    s.Trace();
    EXPECT_FALSE(game.Check());
    // p3 holds [0, 4] and its entry allows 0 and 1, so the check ends there. Entry 5, the 7 that
    // is no list, is not reached and not reported.
    EXPECT_EQ(s.Trace(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(game.Btns()[3]->fields().get<std::vector<int>>(NamedFields::kLink)->size(), 2u);
    s.Click("p3");
    s.Click("p3");  // cancel, nothing changes
    // Clears the links too: p3 then gets just 0 as its partner, which its entry allows, and the
    // check goes on as far as entry 5.
    game.InitState();
    EXPECT_EQ(LineClips(s).size(), 0u);
    s.Click("p3");
    s.Click("p0");
    EXPECT_FALSE(game.Check()) << "entry 5 is reached and is no list";
    EXPECT_TRUE(s.Traced("Link_MultiV2: entry 5 is no list"));
}

TEST(Link, MissingPointOrGateThrowsAndLeavesAnInertMechanic) {
    Screen s(LinkScreen());
    Link_Single a;
    // Nine entries ask for p0 to p8, but the screen ends at p6. p0 itself exists, so the click
    // below shows that a failed Init leaves it without a working handler.
    EXPECT_THROW(a.Init("p", Key(9, 0), s.root), Korvane::MissingClip);
    s.Click("p0");
    EXPECT_TRUE(LineClips(s).empty());
    a.InitState();
    EXPECT_FALSE(a.Check());
    Link_MultiV3 b;
    EXPECT_THROW(b.Init("p", {{}, {}}, s.root, nullptr), Korvane::MissingClip);
    s.Click("p0");
    EXPECT_TRUE(LineClips(s).empty());
    EXPECT_FALSE(b.Check());
}

// A pending link when the screen goes: the rubber band stops, no listener is left on the
// stage, and destroying the screen with its mechanic leaves nothing behind.
TEST(Link, PendingLineStopsWhenTheScreenLeavesAndNothingDangles) {
    Screen s(LinkScreen());
    rt::Runtime& rt = s.world.Runtime();
    auto game = std::make_unique<Link_Single>();
    game->Init("p", Key(kPoints, -1), s.root);
    s.Click("p0");
    s.Move({300, 300});
    ASSERT_TRUE(rt.stage().hasListener(rt::events::kMouseMove));
    const rt::ClipPtr line = LineClips(s).at(0);
    rt.stopTree(*s.root);
    rt.stage().removeChild(*s.root);
    EXPECT_FALSE(rt.stage().hasListener(rt::events::kMouseMove));
    s.Move({500, 500});
    EXPECT_EQ(line->graphics().segments().at(0).to, (rt::Point{300, 300}));

    std::weak_ptr<rt::Clip> gone = s.root;
    std::weak_ptr<rt::Clip> goneLine = line;
    game.reset();
    s.root.reset();
    EXPECT_FALSE(goneLine.expired()) << "still held by this test";
    line->graphics().clear();
    // line is still held here, so this also shows that a child does not own its parent.
    EXPECT_TRUE(gone.expired()) << "no mechanic or line keeps the screen alive";
    s.Move({10, 10});
}

// The mechanic as a member of its screen, as the screens hold it: the screen goes with a line
// pending and takes every listener with it.
struct LinkScreenClip : rt::Clip {
    // Built and destroyed with the clip whose points it works on. A strong reference from the
    // mechanic back to that clip would be a cycle, and the clip would never go.
    Link_MultiV2 game;
};

TEST(Link, ScreenDestroyedWithALinePendingLeavesNoListener) {
    ModuleBuilder m = LinkScreen();
    // Loading looks this name up among the registered classes and builds the root as
    // LinkScreenClip, so the add below has to come before Load.
    m.Symbol("game1").className = "LinkScreenClip";
    Screen probe(LinkScreen());  // only for its runtime's registry type
    rt::Runtime& rt = probe.world.Runtime();
    rt.classes().add("LinkScreenClip", [] { return std::make_shared<LinkScreenClip>(); });
    rt::ClipPtr root = probe.world.Load(m);
    auto* screen = dynamic_cast<LinkScreenClip*>(root.get());
    ASSERT_TRUE(screen);
    screen->game.Init("p", {{}, {}, {}, {}, {}, {}}, root);
    // Down and up are sent straight to the runtime at p1's registration point, taken from this
    // root and not from the probe's.
    rt.pointerDown(root->childByName("p1")->localToGlobal({0, 0}));
    rt.pointerUp(root->childByName("p1")->localToGlobal({0, 0}));
    rt.pointerMove({400, 400});
    ASSERT_TRUE(rt.stage().hasListener(rt::events::kMouseMove));
    std::weak_ptr<rt::Clip> gone = root;
    rt.stage().removeChild(*root);
    // This drops the last strong reference: the clip and its mechanic go here, and the raw pointer
    // screen is invalid from now on.
    root.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(rt.stage().hasListener(rt::events::kMouseMove));
    rt.pointerMove({10, 10});
}

}  // namespace
