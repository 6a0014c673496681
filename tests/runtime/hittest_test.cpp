/*
 * Places small symbols on a stage and checks hit tests by point and by object, the bounds those
 * rest on, and the transform properties of a clip. Scene registers the symbols once in its
 * constructor, and add() turns them into positioned clips on the stage. The point table runs each
 * row twice, against the bounding box and against the drawn shape, so a row shows where the two
 * answers part. Each row gets a new Scene, so clips from one case can't affect the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RuntimeFixture.h"

namespace {

using rt::ClipPtr;
using runtimetest::World;
using testsupport::ModuleBuilder;

// A screen of small scenes, one clip under test each.
struct Scene {
    World w;
    ModuleBuilder b;
    Scene() {
        b.Box("Box", 100, 50);
        b.Box("Square", 100, 100);
        b.Box("Small", 10, 10);
        auto& ellipse = b.Symbol("Ellipse");
        rt::Shape e = testsupport::RectShape(0, 0, 100, 100);
        e.kind = rt::Shape::Kind::Ellipse;
        ellipse.shapes.push_back({{1, 1}, {e}});
        auto& ring = b.Symbol("Outline");
        rt::Shape o = testsupport::RectShape(0, 0, 100, 100);
        // Without a fill just the stroke can be hit. It is centred on the outline, so a width of
        // 10 reaches 5 units outside the 100 x 100 rectangle and 5 inside.
        o.fill.reset();
        o.strokeWidth = 10;
        ring.shapes.push_back({{1, 1}, {o}});
        auto& tri = b.Symbol("Triangle");
        rt::Shape t;
        t.kind = rt::Shape::Kind::Polygon;
        // The right angle sits at the origin and the long side runs along x + y = 100, so half of
        // the bounding box is empty.
        t.points = {{0, 0}, {100, 0}, {0, 100}};
        t.fill = 0xff0000;
        tri.shapes.push_back({{1, 1}, {t}});
    }
    // Puts a new instance of a registered symbol on the stage. Rotation is in degrees about the
    // clip's own origin, which for these symbols is the top left corner of the drawing and not its
    // middle.
    ClipPtr add(const std::string& symbol, double x, double y, double rotation = 0, double sx = 1,
                double sy = 1) {
        ClipPtr c = w.make(b, symbol);
        c->setPosition({x, y});
        c->setRotation(rotation);
        c->setScaleX(sx);
        c->setScaleY(sy);
        w.runtime.stage().addChild(c);
        return c;
    }
};

TEST(HitTests, PointsAgainstBoxAndShape) {
    struct Case {
        const char* what;
        // Builds the clip under test inside the Scene it is given, so a row can hold a nested or
        // runtime-drawn arrangement and not just a symbol name.
        std::function<ClipPtr(Scene&)> make;
        rt::Point p;
        bool inBox;
        bool onShape;
    };
    // Points are in stage coordinates. The box turned by 90 degrees at (200,200) covers x 150 to
    // 200 and y 200 to 300, so (175,250) hits and (250,225), inside the unturned box, misses. The
    // square turned by 45 degrees has a box from about -70.7 to 70.7 in x, but at y = 10 the
    // diamond spans just -10 to 10, so (-60,10) hits the box alone.
    const Case cases[] = {
        {"inside", [](Scene& s) { return s.add("Box", 10, 20); }, {50, 40}, true, true},
        {"outside", [](Scene& s) { return s.add("Box", 10, 20); }, {5, 5}, false, false},
        {"edge counts", [](Scene& s) { return s.add("Box", 10, 20); }, {110, 70}, true, true},
        {"rotated 90: where it went",
         [](Scene& s) { return s.add("Box", 200, 200, 90); },
         {175, 250},
         true,
         true},
        {"rotated 90: where it was",
         [](Scene& s) { return s.add("Box", 200, 200, 90); },
         {250, 225},
         false,
         false},
        {"rotated 45: corner of the box, off the diamond",
         [](Scene& s) { return s.add("Square", 0, 0, 45); },
         {-60, 10},
         true,
         false},
        {"rotated 45: on the diamond",
         [](Scene& s) { return s.add("Square", 0, 0, 45); },
         {0, 70},
         true,
         true},
        {"scaled 3 x 2",
         [](Scene& s) { return s.add("Small", 0, 0, 0, 3, 2); },
         {29, 19},
         true,
         true},
        {"scaled 3 x 2: beyond",
         [](Scene& s) { return s.add("Small", 0, 0, 0, 3, 2); },
         {31, 5},
         false,
         false},
        {"mirrored", [](Scene& s) { return s.add("Small", 0, 0, 0, -1, 1); }, {-5, 5}, true, true},
        {"ellipse corner", [](Scene& s) { return s.add("Ellipse", 0, 0); }, {5, 5}, true, false},
        {"ellipse centre", [](Scene& s) { return s.add("Ellipse", 0, 0); }, {50, 50}, true, true},
        {"triangle's empty half",
         [](Scene& s) { return s.add("Triangle", 0, 0); },
         {80, 80},
         true,
         false},
        {"unfilled outline: middle",
         [](Scene& s) { return s.add("Outline", 0, 0); },
         {50, 50},
         true,
         false},
        {"unfilled outline: on the stroke's outer half",
         [](Scene& s) { return s.add("Outline", 0, 0); },
         {104, 50},
         true,
         true},
        {"unfilled outline: beyond the stroke",
         [](Scene& s) { return s.add("Outline", 0, 0); },
         {106, 50},
         false,
         false},
        {"stroke scales with the clip",
         [](Scene& s) { return s.add("Outline", 0, 0, 0, 2, 2); },
         {208, 100},
         true,
         true},
        {"runtime line within its thickness",
         [](Scene& s) {
             ClipPtr c = World::plain();
             // A thickness of 4 reaches 2 units to each side of the line, so a point 1.5 away
             // still hits.
             c->graphics().lineStyle(4, 0);
             c->graphics().moveTo(0, 0);
             c->graphics().lineTo(100, 0);
             s.w.runtime.stage().addChild(c);
             return c;
         },
         {50, 1.5},
         true,
         true},
        {"runtime line beyond its thickness",
         [](Scene& s) {
             ClipPtr c = World::plain();
             c->graphics().lineStyle(4, 0);
             c->graphics().moveTo(0, 0);
             // The diagonal gives a box of about 100 x 100, yet (80,20) lies some 42 units from
             // the line, so the box hits and the shape doesn't.
             c->graphics().lineTo(100, 100);
             s.w.runtime.stage().addChild(c);
             return c;
         },
         {80, 20},
         true,
         false},
        {"text box",
         [](Scene& s) {
             ClipPtr c = World::plain();
             // The field's box starts at the clip's origin, so on the stage it covers 300 to 340
             // by 300 to 330. The whole box counts as shape, not just the glyphs.
             c->makeTextField({"12", 24, 0, rt::TextAlign::Center, false, {0, 0, 40, 30}});
             c->setPosition({300, 300});
             s.w.runtime.stage().addChild(c);
             return c;
         },
         {320, 310},
         true,
         true},
        {"nested transforms",
         [](Scene& s) {
             ClipPtr parent = s.add("Small", 100, 0, 0, 2, 2);  // draws 100..120
             ClipPtr child = s.w.make(s.b, "Small");
             child->setX(50);  // draws 200..220
             parent->addChild(child);
             return parent;
         },
         {210, 5},
         true,
         true},
        {"between parent and child: box only",
         [](Scene& s) {
             // The parent draws 100 to 120 and the child 200 to 220. The box joins both and so
             // spans the gap at 150, where nothing is drawn.
             ClipPtr parent = s.add("Small", 100, 0, 0, 2, 2);
             ClipPtr child = s.w.make(s.b, "Small");
             child->setX(50);
             parent->addChild(child);
             return parent;
         },
         {150, 5},
         true,
         false},
        {"invisible child does not count",
         [](Scene& s) {
             ClipPtr parent = s.add("Small", 0, 0);
             ClipPtr child = s.w.make(s.b, "Small");
             child->setX(50);
             // Hiding the child takes it out of the parent's box as well, which then ends at 10,
             // so (55,5) misses both ways.
             child->setVisible(false);
             parent->addChild(child);
             return parent;
         },
         {55, 5},
         false,
         false},
        {"the tested clip's own visibility is ignored",
         [](Scene& s) {
             ClipPtr c = s.add("Small", 0, 0);
             c->setVisible(false);
             return c;
         },
         {5, 5},
         true,
         true},
        {"empty clip",
         [](Scene& s) {
             // A clip with nothing drawn has no box at all, so even its own origin is no hit.
             ClipPtr c = World::plain();
             s.w.runtime.stage().addChild(c);
             return c;
         },
         {0, 0},
         false,
         false},
    };
    for (const Case& c : cases) {
        Scene s;
        ClipPtr clip = c.make(s);
        EXPECT_EQ(clip->hitTestPoint(c.p.x, c.p.y), c.inBox) << c.what << " (box)";
        EXPECT_EQ(clip->hitTestPoint(c.p.x, c.p.y, true), c.onShape) << c.what << " (shape)";
    }
}

TEST(HitTests, BoundsAndOverlap) {
    Scene s;
    // Compares with a tolerance because the turned corners come from trigonometry; an empty
    // optional counts as a mismatch.
    auto near = [](const std::optional<rt::Rect>& r, rt::Rect e) {
        return r && std::abs(r->x - e.x) < 1e-9 && std::abs(r->y - e.y) < 1e-9 &&
               std::abs(r->width - e.width) < 1e-9 && std::abs(r->height - e.height) < 1e-9;
    };
    ClipPtr turned = s.add("Square", 0, 0, 45);
    // Half the diagonal of the 100 square, about 70.7. Turned by 45 degrees about its top left
    // corner, the square reaches h to the left and right and 2h downwards.
    const double h = 100 / std::sqrt(2.0);
    EXPECT_TRUE(near(turned->bounds(), {-h, 0, 2 * h, 2 * h}));
    EXPECT_NEAR(turned->width(), 2 * h, 1e-9);
    ClipPtr ring = s.add("Outline", 10, 10);
    EXPECT_TRUE(near(ring->bounds(), {5, 5, 110, 110}));  // half the stroke on each side
    // In another clip's coordinates.
    ClipPtr scaled = s.add("Small", 100, 100, 0, 2, 2);
    // The ring's bounds start at 5 on the stage; in a clip at 100 with scale 2 that is (5 - 100) /
    // 2 = -47.5, and the size 110 becomes 55.
    EXPECT_TRUE(near(ring->bounds(scaled.get()), {-47.5, -47.5, 55, 55}));
    // Width and height include the clip's own scale: 10 x 2 = 20.
    EXPECT_DOUBLE_EQ(scaled->width(), 20);
    EXPECT_DOUBLE_EQ(scaled->height(), 20);

    struct Pair {
        const char* what;
        rt::Point a;
        double rotationA;
        rt::Point b;
        bool overlap;
    };
    // Boxes are compared with their edges included. The turned square's box ends at about -70.7 on
    // the left, so a square at -180, which ends at -80, stays clear of it.
    const Pair pairs[] = {
        {"apart", {0, 0}, 0, {200, 0}, false},
        {"overlapping", {0, 0}, 0, {50, 50}, true},
        {"touching edges", {0, 0}, 0, {100, 0}, true},
        {"boxes of a turned clip overlap", {0, 0}, 45, {-90, 100}, true},
        {"just apart of a turned clip's box", {0, 0}, 45, {-180, 0}, false},
    };
    for (const Pair& p : pairs) {
        Scene t;
        ClipPtr a = t.add("Square", p.a.x, p.a.y, p.rotationA);
        ClipPtr b = t.add("Square", p.b.x, p.b.y);
        EXPECT_EQ(a->hitTestObject(*b), p.overlap) << p.what;
        // The answer must not depend on which clip asks.
        EXPECT_EQ(b->hitTestObject(*a), p.overlap) << p.what;
    }
}

TEST(HitTests, TransformsKeptAndDerived) {
    World w;
    ClipPtr c = World::plain();
    struct Case {
        double set;
        double expected;
    };
    // Angles are brought into -180 to 180 by whole turns, and both ends stay as they are: 190 -
    // 360 = -170 and 540 - 360 = 180, while -180 is not turned into 180.
    for (const Case& k : {Case{190, -170}, Case{-190, 170}, Case{540, 180}, Case{-180, -180},
                          Case{720, 0}, Case{45, 45}}) {
        c->setRotation(k.set);
        EXPECT_DOUBLE_EQ(c->rotation(), k.expected) << k.set;
    }
    c->setPosition({12.345, 67.891});
    c->setRotation(90);
    c->setScaleX(2);
    EXPECT_EQ(c->x(), 12.345);  // positions are kept exactly
    EXPECT_EQ(c->y(), 67.891);
    EXPECT_EQ(c->matrix(), (rt::Matrix{0, 2, -1, 0, 12.345, 67.891}));

    // The whole matrix: rotation and scales derived from it.
    c->setMatrix(rt::Matrix::compose(5, 6, -30, 1.5, 0.5));
    EXPECT_NEAR(c->rotation(), -30, 1e-9);
    EXPECT_NEAR(c->scaleX(), 1.5, 1e-12);
    EXPECT_NEAR(c->scaleY(), 0.5, 1e-12);
    c->setMatrix({-1, 0, 0, 1, 0, 0});  // mirrored horizontally
    // A half turn may come back as 180 or -180, so the sign is left out. The mirroring shows as a
    // negative y scale beside the half turn, not as a negative x scale.
    EXPECT_NEAR(std::abs(c->rotation()), 180, 1e-9);
    EXPECT_NEAR(c->scaleX(), 1, 1e-12);
    EXPECT_NEAR(c->scaleY(), -1, 1e-12);
    c->setScaleX(1);  // recomposed from the derived parts, same matrix
    EXPECT_NEAR(c->matrix().a, -1, 1e-12);
    EXPECT_NEAR(c->matrix().d, 1, 1e-12);

    // Local and global coordinates round-trip through nested transforms.
    ClipPtr parent = World::plain();
    parent->setPosition({100, 50});
    parent->setRotation(30);
    parent->setScaleY(3);
    ClipPtr child = World::plain();
    child->setPosition({7, -2});
    child->setRotation(-75);
    parent->addChild(child);
    // The point passes through the child's and the parent's matrix and back through both inverses,
    // so a wrong order of the two would show here.
    const rt::Point g = child->localToGlobal({3, 4});
    const rt::Point back = child->globalToLocal(g);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);
}

}  // namespace
