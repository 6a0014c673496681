/*
 * Drives the runtime's pointer calls with stage points and checks which clip is picked, which
 * events arrive and in what order, and how a dragged clip moves and drops. Screen holds the
 * runtime, the symbols and a log of events; listen() fills that log and under() asks for the clip
 * at a point. A press, a move and a release go in as separate calls, and later calls depend on the
 * earlier ones, since the runtime keeps the pressed clip, the clip under the pointer and the
 * current drag between them. Table rows build a fresh Screen so that none of this carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

using rt::ClipPtr;
using rt::Point;
using runtimetest::World;
using testsupport::ModuleBuilder;

// Keeps the event log beside the world whose clips write to it. The listeners hold a pointer to
// this object, so it must stay in place while events are sent.
struct Screen {
    World w;
    ModuleBuilder b;
    std::vector<std::string> events;
    Screen() {
        b.Box("Square", 100, 100);
        auto& area = b.Box("Area", 100, 100);
        rt::Placement txt;
        txt.name = "txt";
        // The field fills part of the area, 10 to 50 by 10 to 40, so a test can hit either the
        // text or the drawing round it.
        txt.text = rt::TextField{"", 24, 0, rt::TextAlign::Center, false, {10, 10, 40, 30}};
        txt.frames = {1, 1};
        area.children = {txt};
    }
    // Adds the new clip on top of its siblings, so the order of the calls decides what covers
    // what. The position is in the parent's coordinates, and a null parent means the stage.
    ClipPtr add(const std::string& name, double x, double y, rt::Clip* parent = nullptr,
                const std::string& symbol = "Square") {
        ClipPtr c = w.make(b, symbol);
        c->setName(name);
        c->setPosition({x, y});
        (parent ? *parent : w.runtime.stage()).addChild(c);
        return c;
    }
    // Records "type@currentTarget:target" for the pointer events on `c`.
    void listen(const ClipPtr& c) {
        for (const char* type : {rt::events::kMouseDown, rt::events::kMouseUp, rt::events::kClick,
                                 rt::events::kMouseOut}) {
            c->addListener(type, [this](rt::Event& e) {
                events.push_back(e.type() + "@" + e.currentTargetClip()->name() + ":" +
                                 e.targetClip()->name());
            });
        }
    }
    // A null result from the picker means no clip took the point, which the tables write as
    // "stage".
    std::string under(Point p) {
        rt::Clip* c = w.runtime.clipUnder(p);
        return c ? c->name() : "stage";
    }
};

TEST(Input, PickingRespectsDrawingVisibilityAndMouseEnabling) {
    struct Case {
        const char* what;
        // Runs after a and b are placed, so a clip it adds to the stage lies above both.
        std::function<void(Screen&)> arrange;  // a at (0,0) below b at (50,50), both 100x100
        Point p;
        std::string expected;
    };
    // The point (75,75) lies in both squares and b, added last, wins unless the row changes that.
    // Where mouseChildren is off, the kid at 250 to 350 on the stage gives its hit to b, although
    // b itself draws nothing at (300,300).
    const Case cases[] = {
        {"topmost", [](Screen&) {}, {75, 75}, "b"},
        {"only the lower one there", [](Screen&) {}, {25, 25}, "a"},
        {"nothing drawn there", [](Screen&) {}, {300, 300}, "stage"},
        {"hidden clips take nothing",
         [](Screen& s) { s.w.runtime.stage().childByName("b")->setVisible(false); },
         {75, 75},
         "a"},
        {"a mouse-disabled clip lets the press through",
         [](Screen& s) { s.w.runtime.stage().childByName("b")->setMouseEnabled(false); },
         {75, 75},
         "a"},
        {"children of a mouse-disabled clip still take it",
         [](Screen& s) {
             auto b = s.w.runtime.stage().childByName("b");
             b->setMouseEnabled(false);
             s.add("kid", 10, 10, b.get());
         },
         {75, 75},
         "kid"},
        {"mouseChildren off: the parent takes its children's hits",
         [](Screen& s) {
             auto b = s.w.runtime.stage().childByName("b");
             b->setMouseChildren(false);
             s.add("kid", 200, 200, b.get());
         },
         {300, 300},
         "b"},
        {"mouseChildren and mouseEnabled off: nothing in it takes it",
         [](Screen& s) {
             auto b = s.w.runtime.stage().childByName("b");
             b->setMouseChildren(false);
             // With its own input off as well, b can't stand in for its children, so the press
             // falls through to a.
             b->setMouseEnabled(false);
             s.add("kid", 200, 200, b.get());
         },
         {75, 75},
         "a"},
        {"a runtime line without input (kit lines) passes presses on",
         [](Screen& s) {
             auto line = World::plain("line");
             line->graphics().lineStyle(10, 0);
             line->graphics().moveTo(0, 75);
             line->graphics().lineTo(200, 75);
             line->setMouseEnabled(false);
             s.w.runtime.stage().addChild(line);
         },
         {75, 75},
         "b"},
        {"a text field takes the press on its box",
         [](Screen& s) { s.add("area", 300, 300, nullptr, "Area"); },
         {320, 320},
         "txt"},
    };
    for (const Case& c : cases) {
        Screen s;
        s.add("a", 0, 0);
        s.add("b", 50, 50);
        c.arrange(s);
        EXPECT_EQ(s.under(c.p), c.expected) << c.what;
    }
}

TEST(Input, PressReleaseClickAndOut) {
    struct Case {
        const char* what;
        // Points are in stage coordinates. A row that starts with a press sends no move before it,
        // so it also shows that a press needs none.
        std::vector<std::pair<char, Point>> gestures;  // d(own), m(ove), u(p)
        std::vector<std::string> expected;
    };
    const Point onA{25, 25};
    const Point onKid{160, 160};  // kid inside b
    const Point onB{75, 75};
    const Point off{400, 400};
    // A click follows the release just when press and release pick the same clip. Events reach the
    // child's listeners before the parent's, with the target unchanged, and a release is logged
    // before its click.
    const Case cases[] = {
        {"click on a", {{'d', onA}, {'u', onA}}, {"mouseDown@a:a", "mouseUp@a:a", "click@a:a"}},
        {"press on a, release on b: no click",
         {{'d', onA}, {'m', onB}, {'u', onB}},
         {"mouseDown@a:a", "mouseOut@a:a", "mouseUp@b:b"}},
        {"events bubble from a child",
         {{'d', onKid}, {'u', onKid}},
         {"mouseDown@kid:kid", "mouseDown@b:kid", "mouseUp@kid:kid", "mouseUp@b:kid",
          "click@kid:kid", "click@b:kid"}},
        {"out when the pointer leaves", {{'m', onA}, {'m', off}}, {"mouseOut@a:a"}},
        {"out of a child bubbles; moving within a clip says nothing",
         {{'m', onKid}, {'m', {161, 161}}, {'m', onB}},
         {"mouseOut@kid:kid", "mouseOut@b:kid"}},
    };
    for (const Case& c : cases) {
        Screen s;
        auto a = s.add("a", 0, 0);
        auto b = s.add("b", 50, 50);
        auto kid = s.add("kid", 100, 100, b.get());
        // At half size the kid covers 150 to 200 on the stage, past the edge of b's own drawing,
        // so (160,160) can hit just the kid.
        kid->setScaleX(0.5);
        kid->setScaleY(0.5);
        for (const auto& clip : {a, b, kid}) {
            s.listen(clip);
        }
        for (const auto& [kind, p] : c.gestures) {
            if (kind == 'd') {
                s.w.runtime.pointerDown(p);
            } else if (kind == 'm') {
                s.w.runtime.pointerMove(p);
            } else {
                s.w.runtime.pointerUp(p);
            }
        }
        EXPECT_EQ(s.events, c.expected) << c.what;
    }
}

TEST(Input, MovesReachTheStageAndPositionsReadBack) {
    Screen s;
    auto a = s.add("a", 0, 0);
    auto inner = s.add("inner", 10, 20, a.get());
    // The stretch makes stage and local coordinates differ: (30,40) is 20 right of and 20 below
    // inner's origin, and the x distance halves to give (10,20).
    inner->setScaleX(2);
    int stageMoves = 0;
    std::string lastTarget;
    // The listener sits on the stage and the move is aimed at inner, so the event has to bubble up
    // through both clips to be counted.
    s.w.runtime.stage().addListener(rt::events::kMouseMove, [&](rt::Event& e) {
        ++stageMoves;
        lastTarget = e.targetClip()->name();
        // The cast relies on mouse move events being PointerEvent objects; it isn't checked at run
        // time.
        EXPECT_EQ(static_cast<rt::PointerEvent&>(e).stagePoint(), (Point{30, 40}));
    });
    s.w.runtime.pointerMove({30, 40});
    EXPECT_EQ(stageMoves, 1);
    EXPECT_EQ(lastTarget, "inner");
    EXPECT_EQ(s.w.runtime.pointer(), (Point{30, 40}));
    EXPECT_EQ(inner->mousePosition(), (Point{10, 20}));
    EXPECT_EQ(a->mousePosition(), (Point{30, 40}));
}

TEST(Input, Drag) {
    struct Case {
        const char* what;
        bool lockCenter;
        std::optional<rt::Rect> bounds;
        double parentScale;
        Point press;
        Point moveTo;
        Point expected;  // the piece's position after the move, in its parent
    };
    // Without lockCenter the grip is kept: pressed at (110,120) on a piece at (100,100), the
    // offset is (10,20), so (200,200) gives (190,180). With it the piece's origin goes to the
    // pointer. Bounds limit that origin in the parent's coordinates: 390 becomes 150 and 0 stays
    // 0. In a parent scaled by 2 the stage point (300,100) becomes (150,50).
    const Case cases[] = {
        {"offset kept", false, std::nullopt, 1, {110, 120}, {200, 200}, {190, 180}},
        {"centred", true, std::nullopt, 1, {110, 120}, {200, 200}, {200, 200}},
        {"bounds", false, rt::Rect{0, 0, 150, 160}, 1, {110, 120}, {400, 20}, {150, 0}},
        {"in a scaled parent", true, std::nullopt, 2, {220, 240}, {300, 100}, {150, 50}},
    };
    for (const Case& c : cases) {
        Screen s;
        auto holder = World::plain("holder");
        holder->setScaleX(c.parentScale);
        holder->setScaleY(c.parentScale);
        s.w.runtime.stage().addChild(holder);
        auto piece = s.add("piece", 100, 100, holder.get());
        // The drag starts from inside the press handler, where the runtime already has the new
        // pointer position to measure the offset from.
        piece->addListener(rt::events::kMouseDown,
                           [&](rt::Event&) { piece->startDrag(c.lockCenter, c.bounds); });
        s.w.runtime.pointerDown(c.press);
        // Stops the test if no drag began, as the positions checked below would then mean nothing.
        ASSERT_EQ(s.w.runtime.dragged(), piece.get()) << c.what;
        s.w.runtime.pointerMove(c.moveTo);
        EXPECT_EQ(piece->x(), c.expected.x) << c.what;
        EXPECT_EQ(piece->y(), c.expected.y) << c.what;
        piece->stopDrag();
        // Once the drag has ended a further move must leave the piece where it was.
        s.w.runtime.pointerMove({0, 0});
        EXPECT_EQ(piece->x(), c.expected.x) << c.what << ": stopped";
    }
}

TEST(Input, DragCaptureAndOneDragAtATime) {
    Screen s;
    auto a = s.add("a", 0, 0);
    auto piece = s.add("piece", 300, 0);
    auto other = s.add("other", 600, 0);
    s.listen(a);
    s.listen(piece);
    s.listen(other);
    int releases = 0;
    piece->addListener(rt::events::kMouseUp, [&](rt::Event&) {
        ++releases;
        // Ends the drag during the dispatch of the release, and the click must still follow.
        piece->stopDrag();
    });
    s.w.runtime.pointerDown({310, 10});
    piece->startDrag();
    // A bounded drag leaves the piece behind the pointer: the release still goes to it.
    piece->startDrag(false, rt::Rect{300, 0, 0, 0});
    s.w.runtime.pointerMove({30, 30});
    // Drops the events of the press and the move so that the comparison sees the release alone.
    // The pointer is now over a, yet a gets nothing.
    s.events.clear();
    s.w.runtime.pointerUp({30, 30});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(s.events, (std::vector<std::string>{"mouseUp@piece:piece", "click@piece:piece"}));
    EXPECT_EQ(s.w.runtime.dragged(), nullptr);

    // startDrag on another clip replaces the drag.
    s.w.runtime.pointerDown({310, 10});
    piece->startDrag();
    // The new drag measures its offset from the current pointer: other stands at 600 with the
    // pointer at 310, so a move to 320 takes it to 610 while piece stays at 300.
    other->startDrag();
    EXPECT_EQ(s.w.runtime.dragged(), other.get());
    s.w.runtime.pointerMove({320, 20});
    EXPECT_EQ(piece->x(), 300);
    EXPECT_EQ(other->x(), 610);
    s.events.clear();
    s.w.runtime.pointerUp({320, 20});
    // The release goes to the dragged clip though the pointer is over piece. No click follows,
    // because the press went to piece and the release to other.
    EXPECT_EQ(s.events, (std::vector<std::string>{"mouseUp@other:other"}));
    a->stopDrag();  // one drag at a time: any clip's stopDrag ends it
    EXPECT_EQ(s.w.runtime.dragged(), nullptr);
}

TEST(Input, AChildPlacedWithoutPointerInputLetsThePressReachItsParent) {
    Screen s;
    rt::SymbolData& button = s.b.Box("Button", 100, 40);
    rt::Placement label;
    label.text = rt::TextField{"Check", 20, 0, rt::TextAlign::Center, false, {10, 5, 80, 30}};
    // The flag belongs to the placed label and not to the button, which is why switching the
    // button's own flags later doesn't bring the label back into input.
    label.mouseEnabled = false;
    button.children = {label};
    ClipPtr btn = s.add("btn", 0, 0, nullptr, "Button");
    s.listen(btn);
    // The press passes through the label to the button, and the release hits the button's
    // background, so both have the same target and make a click.
    s.w.runtime.pointerDown({50, 20});  // on the label
    s.w.runtime.pointerUp({5, 2});      // on the background beside it
    EXPECT_EQ(s.events,
              (std::vector<std::string>{"mouseDown@btn:btn", "mouseUp@btn:btn", "click@btn:btn"}));
    // Enabling the button again (as a screen does after a check) keeps its label out of input.
    btn->setMouseEnabled(true);
    btn->setMouseChildren(true);
    EXPECT_EQ(s.under({50, 20}), "btn");
}

TEST(Input, AClipPlacedAsAWholeClicksWhereverItIsPressedAndReleased) {
    Screen s;
    rt::SymbolData& card = s.b.Box("Card", 200, 100);
    rt::Placement word;
    word.name = "txt";
    word.text = rt::TextField{"Games", 20, 0, rt::TextAlign::Center, false, {10, 10, 80, 30}};
    rt::Placement picture;
    picture.name = "pic";
    picture.symbol = "Square";
    // The word covers 10 to 90 and the picture 120 to 220, so one gesture can start on the one and
    // end on the other.
    picture.matrix = rt::Matrix::translation(120, 0);
    card.children = {word, picture};
    rt::SymbolData& screen = s.b.Box("Row", 1, 1);
    rt::Placement whole;
    whole.name = "card";
    whole.symbol = "Card";
    whole.mouseChildren = false;
    // The copy takes over the symbol and the disabled mouseChildren, so that flag has to be set
    // again for the second card.
    rt::Placement parts = whole;
    parts.name = "parts";
    parts.mouseChildren = true;
    parts.matrix = rt::Matrix::translation(0, 300);
    screen.children = {whole, parts};
    ClipPtr row = s.add("row", 0, 0, nullptr, "Row");
    // Listening on the row alone is enough, as the events bubble up to it; the part after the
    // colon tells which clip was the target.
    s.listen(row);
    // Pressed on the word, released on the picture: one click of the card.
    s.w.runtime.pointerDown({50, 20});
    s.w.runtime.pointerUp({150, 50});
    EXPECT_EQ(s.events, (std::vector<std::string>{"mouseDown@row:card", "mouseUp@row:card",
                                                  "click@row:card"}));
    // Placed with its children taking the pointer, the same gesture is no click.
    s.events.clear();
    s.w.runtime.pointerDown({50, 320});
    s.w.runtime.pointerUp({150, 350});
    // No move is sent, so the mouseOut events show that a press or release at a new place also
    // updates the clip under the pointer. The log goes from card to txt to pic, and as txt and pic
    // differ there is no click.
    EXPECT_EQ(s.events, (std::vector<std::string>{"mouseOut@row:card", "mouseDown@row:txt",
                                                  "mouseOut@row:txt", "mouseUp@row:pic"}));
}

TEST(Input, DropTarget) {
    struct Case {
        const char* what;
        Point release;
        std::string clip;  // "" for none
        // True when the hit is on the clip's own drawing, in which case parentClip() is the clip
        // itself. For a text field it is false and parentClip() is the clip that holds the field.
        bool ownDrawing;
        std::string parent;
    };
    const Case cases[] = {
        {"the area's drawing", {380, 390}, "area0", true, "area0"},
        {"the area's text field", {320, 320}, "txt", false, "area0"},
        {"nothing under the piece", {900, 900}, "", false, ""},
        // What takes no pointer input lets the target below through, as picking does.
        {"a mouse-disabled clip over the area", {120, 120}, "area0", true, "area0"},
        {"children of a clip taking none for them", {560, 560}, "area0", true, "area0"},
        {"a clip standing for its children", {760, 760}, "group", true, "group"},
    };
    for (const Case& c : cases) {
        Screen s;
        auto area = s.add("area0", 100, 100, nullptr, "Area");
        // The area now covers 100 to 800 and its text field 170 to 450 by 170 to 380. So (320,320)
        // is on the text, while (380,390) is just below it on the drawing.
        area->setScaleX(7);  // under everything below
        area->setScaleY(7);
        auto quiet = s.add("hidden-input", 100, 100);
        quiet->setMouseEnabled(false);
        auto line = s.add("line", 500, 500);  // as the kit draws link lines and the pen
        line->setMouseEnabled(false);
        line->setMouseChildren(false);
        s.add("stroke", 0, 0, line.get());
        auto group = s.add("group", 700, 700);
        group->setMouseChildren(false);
        s.add("part", 0, 0, group.get());
        // Added last, so it lies above the other clips and would hide the drop target if it
        // weren't skipped.
        auto piece = s.add("piece", 0, 0);
        s.w.runtime.pointerDown({50, 50});
        // Centring puts the piece's origin exactly on the pointer, so the release point lies on
        // the corner of its drawing, and edges count as hits.
        piece->startDrag(true);
        s.w.runtime.pointerMove(c.release);
        // The piece is on top of everything under the pointer, and is skipped.
        ASSERT_EQ(s.under(c.release), "piece") << c.what;
        const rt::DisplayHit hit = s.w.runtime.dropTarget();
        // Nothing under the piece gives a hit with a null clip, and parentClip() is null too, so
        // both are turned into "" before comparing.
        EXPECT_EQ(hit.clip ? hit.clip->name() : "", c.clip) << c.what;
        EXPECT_EQ(hit.ownDrawing, c.ownDrawing) << c.what;
        EXPECT_EQ(hit.parentClip() ? hit.parentClip()->name() : "", c.parent) << c.what;
    }
}

}  // namespace
