/*
 * Tests the generator that turns art descriptions into module data and sound entries. Each test
 * feeds a description from memory through a reader function, so no files are touched, then looks
 * up symbols and children by name and compares their fields. The error tests compare whole
 * messages, including file and line. The lookup helpers return references into the result, so a
 * test keeps that result in a local variable while it uses them.
 */
#include <gtest/gtest.h>

#include <map>

#include "artgen/generator.h"

namespace {

using artgen::generate;
using artgen::Result;

// Descriptions held in memory, by path.
struct Files {
    std::map<std::string, std::string> texts;
    artgen::FileReader reader() const {
        // The function holds a pointer to this object, so the object must outlive each use of it.
        return [this](const std::string& path) -> std::optional<std::string> {
            auto it = texts.find(path);
            if (it == texts.end()) {
                // An empty result stands for a file that cannot be read; the include error case
                // below depends on it.
                return std::nullopt;
            }
            return it->second;
        };
    }
};

Result run(const std::string& text) {
    // The description is always called a.art, which is why expected messages and sound origins
    // start with that name.
    Files files{{{"a.art", text}}};
    return generate("a.art", files.reader());
}

const rt::SymbolData& symbol(const Result& r, const std::string& name, std::size_t module = 0) {
    // A module index past the end throws here, which fails the test with a message instead of
    // reading out of bounds.
    const rt::SymbolData* s = r.modules.at(module).data.findSymbol(name);
    if (!s) {
        throw std::runtime_error("no symbol " + name);
    }
    return *s;
}

const rt::Placement& child(const rt::SymbolData& s, const std::string& name) {
    for (const auto& c : s.children) {
        // The first match wins, so for a name placed several times over different frames this
        // gives the earliest entry in the list.
        if (c.name == name) {
            return c;
        }
    }
    throw std::runtime_error("no child " + name);
}

TEST(ArtgenTest, ShapesAndPaints) {
    Result r = run(R"(module m
  rect 1 2 30 40 radius 5 fill #ff0000/0.5 stroke 2 blue
  style fill none stroke 3 #000
  ellipse 0 0 10 20
  circle 50 50 10 fill white
  poly 0,0 10,0 5,8
  path M 0,0 Q 5,-5 10,0 L 10,10 Z
  star 0 0 10 5 4
end
)");
    ASSERT_EQ(r.modules.size(), 1u);
    EXPECT_EQ(r.modules[0].path, "m.json");
    const auto& root = symbol(r, "root");
    ASSERT_EQ(root.shapes.size(), 1u);  // one span, one layer
    const auto& s = root.shapes[0].shapes;
    ASSERT_EQ(s.size(), 6u);

    EXPECT_EQ(s[0].kind, rt::Shape::Kind::Rectangle);
    EXPECT_EQ(s[0].box, (rt::Rect{1, 2, 30, 40}));
    EXPECT_EQ(s[0].cornerRadius, 5);
    EXPECT_EQ(s[0].fill, rt::Rgb{0xFF0000});
    // The part of the colour after the slash is the opacity.
    EXPECT_EQ(s[0].fillAlpha, 0.5);
    EXPECT_EQ(s[0].strokeWidth, 2);
    // Colour names map to the generator's own palette, so blue is not 0x0000FF.
    EXPECT_EQ(s[0].strokeColor, rt::Rgb{0x1E88E5});

    // `style` sets the paint of the shapes after it; a shape's own options win.
    EXPECT_FALSE(s[1].fill);
    EXPECT_EQ(s[1].strokeWidth, 3);
    EXPECT_EQ(s[2].kind, rt::Shape::Kind::Ellipse);
    // A circle is stored as an ellipse with its bounding box: centre 50, 50 and radius 10 give a
    // corner at 40, 40 and a size of 20.
    EXPECT_EQ(s[2].box, (rt::Rect{40, 40, 20, 20}));
    EXPECT_EQ(s[2].fill, rt::Rgb{0xFFFFFF});

    EXPECT_EQ(s[3].points, (std::vector<rt::Point>{{0, 0}, {10, 0}, {5, 8}}));
    using Op = rt::PathCommand::Op;
    // One command each for M, Q, L and Z, so index 1 is the curve and index 3 the close.
    ASSERT_EQ(s[4].path.size(), 4u);
    EXPECT_EQ(s[4].path[1].op, Op::QuadTo);
    EXPECT_EQ(s[4].path[1].control, (rt::Point{5, -5}));
    EXPECT_EQ(s[4].path[1].to, (rt::Point{10, 0}));
    EXPECT_EQ(s[4].path[3].op, Op::Close);
    // A star with 4 tips has 8 points, outer and inner in turn. Index 2 is therefore the second
    // outer point, a quarter turn on from the top, at x = 10.
    ASSERT_EQ(s[5].points.size(), 8u);
    EXPECT_NEAR(s[5].points[0].y, -10, 1e-9);  // first point straight up, outer radius
    EXPECT_NEAR(s[5].points[2].x, 10, 1e-9);
}

TEST(ArtgenTest, TextFieldsKeepUtf8AndOptions) {
    Result r = run(R"(module m
  text txt 10 20 100 40 "二 日" size 30 color red left bold
  text - 0 0 50 20 "a \"q\" \{x\}"
end
)");
    const auto& root = symbol(r, "root");
    ASSERT_EQ(root.children.size(), 2u);
    const auto& t = *root.children[0].text;
    EXPECT_EQ(root.children[0].name, "txt");
    EXPECT_EQ(t.text, "二 日");
    EXPECT_EQ(t.size, 30);
    EXPECT_EQ(t.color, rt::Rgb{0xE53935});
    EXPECT_EQ(t.align, rt::TextAlign::Left);
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.box, (rt::Rect{10, 20, 100, 40}));
    // A dash in place of the name makes an unnamed child.
    EXPECT_EQ(root.children[1].name, "");
    // Escaped braces stay as text; without the backslashes {x} would be evaluated as an
    // expression.
    EXPECT_EQ(root.children[1].text->text, "a \"q\" {x}");
    // No alignment was given, so this is the default.
    EXPECT_EQ(root.children[1].text->align, rt::TextAlign::Center);
}

TEST(ArtgenTest, FamiliesLayOutItemsAndGiveThemTexts) {
    Result r = run(R"(symbol Btn
  rect 0 0 10 10
  text txt 0 0 10 10 ""
end
module m
  place btn0..btn4 Btn at 100 200 step 50 0 wrap 3 10 60 txt "{i+1}"
  place area1..area2 Btn at 0 0 step 0 10 tint green
  text t0..t1 0 0 20 20 "x{n}" step 30 0
end
)");
    const auto& root = symbol(r, "root");
    // Five btn, two area and two t children; each member of a family becomes a child of its own.
    ASSERT_EQ(root.children.size(), 9u);
    struct Want {
        const char* name;
        double x, y;
        const char* text;
    };
    // With wrap 3, every third item starts a new row, shifted by 10, 60. So btn3 is at 100 + 10,
    // 200 + 60 and btn4 one step of 50 further right, at 160, 260. The text {i+1} counts from 1
    // while the names count from 0.
    for (const Want& w : {Want{"btn0", 100, 200, "1"}, Want{"btn2", 200, 200, "3"},
                          Want{"btn3", 110, 260, "4"}, Want{"btn4", 160, 260, "5"}}) {
        const auto& p = child(root, w.name);
        EXPECT_EQ(p.matrix, rt::Matrix::translation(w.x, w.y)) << w.name;
        // The lookup goes through the placement's own symbol because an item with its own text
        // cannot share Btn; the shapes must still equal those of Btn.
        const auto& s = symbol(r, p.symbol);
        EXPECT_EQ(child(s, "txt").text->text, w.text) << w.name;
        EXPECT_EQ(s.shapes, symbol(r, "Btn").shapes);
    }
    EXPECT_EQ(child(root, "area2").matrix, rt::Matrix::translation(0, 10));
    EXPECT_EQ(child(root, "area1").color, rt::ColorTransform::tint(0x43A047));
    // A tint is kept on the placement, so the shared symbol can be used as it is.
    EXPECT_EQ(child(root, "area1").symbol, "Btn");
    EXPECT_EQ(child(root, "t1").text->text, "x1");
    // For a text family the step moves the box itself: 0 + 30 for the second field.
    EXPECT_EQ(child(root, "t1").text->box.x, 30);
}

TEST(ArtgenTest, NestedTextOverrideDerivesEachLevel) {
    Result r = run(R"(symbol Num
  text txt 0 0 10 10 "?"
end
symbol Cloud
  place mc Num
end
module m
  place a Cloud text mc/txt "8"
  place b Cloud
end
)");
    const auto& root = symbol(r, "root");
    const auto& a = symbol(r, child(root, "a").symbol);
    // Changing a text two levels down needs a separate Cloud holding a separate Num; otherwise b,
    // which uses the same symbols, would change too.
    EXPECT_NE(child(root, "a").symbol, "Cloud");
    EXPECT_EQ(child(symbol(r, child(a, "mc").symbol), "txt").text->text, "8");
    EXPECT_EQ(child(root, "b").symbol, "Cloud");
    // The shared original must keep its own text.
    EXPECT_EQ(child(symbol(r, "Num"), "txt").text->text, "?");
}

// Who takes the pointer: a named thing takes it for all its parts, so a press on its word and
// a release on its picture click it; a container leaves it to its children; unnamed things
// (decoration, parts) and every text field take none, so they never catch a press or a drop
// meant for what lies below them.
TEST(ArtgenTest, PointerInputGoesToWholeThingsAndPassesDecoration) {
    // Card holds a named text field but no named placement, and counts as one thing; Panel holds
    // the named placement btn0, and counts as a container. Host is empty and is treated as a
    // container as well.
    Result r = run(R"(symbol Picture
  circle 0 0 10 fill red
end
symbol Card
  rect -50 -50 100 100 fill white
  place - Picture at 0 -20
  text txt -40 10 80 30 "Games"
end
symbol Panel
  rect 0 0 300 100 fill gray
  place - Picture at 250 50
  place btn0 Card at 60 50
end
symbol Host
end
module m
  place - Picture at 500 500
  place a1 Card at 100 100
  place panel Panel
  place host Host
  text title 0 0 100 20 "Title"
end
)");
    // The child index follows the order of statements in the description, so adding or moving a
    // line there shifts the expected rows.
    struct Case {
        const char* symbol;
        std::size_t child;
        bool mouseEnabled;
        bool mouseChildren;
    };
    const Case cases[] = {
        {"root", 0, false, true},   // a decoration on the screen
        {"root", 1, true, false},   // a card: one thing
        {"root", 2, true, true},    // a panel of items: a container
        {"root", 3, true, true},    // an empty host that code fills
        {"root", 4, false, true},   // a title
        {"Card", 0, false, true},   // a card's picture: the card takes the pointer for it
        {"Card", 1, false, true},   // a card's word
        {"Panel", 0, false, true},  // a decoration in a panel
        {"Panel", 1, true, false},  // an item of the panel: one thing
    };
    for (const Case& c : cases) {
        const rt::Placement& p = symbol(r, c.symbol).children.at(c.child);
        // Several children have no name, so the index is needed to tell which row failed.
        SCOPED_TRACE(std::string(c.symbol) + " child " + std::to_string(c.child) + " " + p.name);
        EXPECT_EQ(p.mouseEnabled, c.mouseEnabled);
        EXPECT_EQ(p.mouseChildren, c.mouseChildren);
    }
}

TEST(ArtgenTest, FramesSpansLabelsStopsAndClasses) {
    Result r = run(R"(symbol Swatch frames 4
  class Korvane.Swatch
  stop 1
  label blank 1
  rect 0 0 1 1 fill white
  rect 0 0 1 1 fill red @3
  rect 0 0 1 1 fill blue @4..
end
symbol Unused
  rect 0 0 1 1
end
module m
  class Index
  stage 1024 768 24 bg black
  place s Swatch @2..5
  text late 0 0 10 10 "x" @3..
  stop 9
end
)");
    const auto& m = r.modules[0].data;
    ASSERT_TRUE(m.stage);
    // The last value is the background, black.
    EXPECT_EQ(*m.stage, (rt::StageInfo{1024, 768, 24, 0}));
    EXPECT_EQ(m.root, "root");
    EXPECT_EQ(m.findSymbol("Unused"), nullptr);  // shared symbols come only when used
    const auto& root = symbol(r, "root");
    EXPECT_EQ(root.className, "Index");
    // The stop on frame 9 sets this, as the other statements name no frame above 5.
    EXPECT_EQ(root.frameCount, 9);  // the highest frame named
    EXPECT_EQ(child(root, "s").frames, (rt::FrameSpan{2, 5}));
    // The open span ends at 9 although the stop that sets the length comes later in the text, so
    // open ends are settled after the whole block is read.
    EXPECT_EQ(child(root, "late").frames, (rt::FrameSpan{3, 9}));
    const auto& sw = symbol(r, "Swatch");
    EXPECT_EQ(sw.className, "Korvane.Swatch");
    EXPECT_EQ(sw.frameCount, 4);
    EXPECT_EQ(sw.stops, std::vector<int>{1});
    EXPECT_EQ(sw.labels.at("blank"), 1);
    ASSERT_EQ(sw.shapes.size(), 3u);
    // A shape without a span covers all 4 frames.
    EXPECT_EQ(sw.shapes[0].frames, (rt::FrameSpan{1, 4}));
    EXPECT_EQ(sw.shapes[1].frames, (rt::FrameSpan{3, 3}));
    // An open span that starts on the last frame covers just that frame.
    EXPECT_EQ(sw.shapes[2].frames, (rt::FrameSpan{4, 4}));
}

TEST(ArtgenTest, TweenMakesOnePlacementPerChangedFrame) {
    Result r = run(R"(symbol S
  rect 0 0 1 1
end
module m
  place s S at 0 0 @1..2
  place other S @1..8
  tween s @3..4 at 20 10 scale 3 alpha 0.5
  tween s @5..8
end
)");
    const auto& kids = symbol(r, "root").children;
    // Three entries for s and one for other. A separate placement for each of the frames 5 to 8
    // would make more, so the hold must not add any.
    ASSERT_EQ(kids.size(), 4u);
    // The tween's placements follow the one it starts from, so they stay one instance.
    EXPECT_EQ(kids[0].frames, (rt::FrameSpan{1, 2}));
    EXPECT_EQ(kids[1].frames, (rt::FrameSpan{3, 3}));
    // The tween starts from the state on frame 2 and reaches its target on frame 4, so frame 3 is
    // halfway: position 10, 5, scale 2 between 1 and 3, alpha 0.75 between 1 and 0.5.
    EXPECT_EQ(kids[1].matrix, rt::Matrix::compose(10, 5, 0, 2, 2));
    EXPECT_EQ(kids[1].alpha, 0.75);
    EXPECT_EQ(kids[2].frames, (rt::FrameSpan{4, 8}));  // the hold runs on in the last one
    EXPECT_EQ(kids[2].matrix, rt::Matrix::compose(20, 10, 0, 3, 3));
    // Placed before the tween statements, yet last in the list, because the tween's entries go in
    // directly behind the first s.
    EXPECT_EQ(kids[3].name, "other");
}

TEST(ArtgenTest, LoopsVariablesExpressionsAndMacros) {
    Result r = run(R"(let names = Scene Explore Games
define tile NAME X
  place {NAME} T at {X} 0 txt "{NAME}"
end
symbol T
  text txt 0 0 10 10 ""
end
for N 1..3
  module L{N}/menu
    use tile a{N} {N*10}
    text t 0 0 10 10 "{names[N-1]} {N // 2} {N % 2} {N > 2 ? 'x' : len(names)}"
  end
  sound L{N}/Sounds/x.mp3 "Lesson {N}" voice en-us speed 170
end
)");
    // One module for each pass of the loop, in order, so index 2 is the pass with N = 3.
    ASSERT_EQ(r.modules.size(), 3u);
    EXPECT_EQ(r.modules[2].path, "L3/menu.json");
    const auto& root3 = symbol(r, "root", 2);
    // The macro gets N*10 as its X argument, which is 30 on the third pass.
    EXPECT_EQ(child(root3, "a3").matrix, rt::Matrix::translation(30, 0));
    // The symbol made for this text is looked up in module 2, the module that places it, and not
    // in the default first one.
    EXPECT_EQ(child(symbol(r, child(root3, "a3").symbol, 2), "txt").text->text, "a3");
    // With N = 1: names[0] is Scene, 1 // 2 is 0, 1 % 2 is 1, and as 1 > 2 is false the last part
    // is the list length, 3.
    EXPECT_EQ(child(symbol(r, "root", 0), "t").text->text, "Scene 0 1 3");
    // With N = 3: names[2] is Games, 3 // 2 and 3 % 2 are both 1, and 3 > 2 picks the x.
    EXPECT_EQ(child(root3, "t").text->text, "Games 1 1 x");
    ASSERT_EQ(r.sounds.size(), 3u);
    EXPECT_EQ(r.sounds[1].path, "L2/Sounds/x.mp3");
    EXPECT_EQ(r.sounds[1].words, "Lesson 2");
    EXPECT_EQ(r.sounds[1].voice, "en-us");
    EXPECT_EQ(r.sounds[1].speed, 170);
    // The origin is the line of the sound statement in the description, the same on each pass;
    // adding a line above it changes this number.
    EXPECT_EQ(r.sounds[1].origin, "a.art:13");
}

TEST(ArtgenTest, IncludeRunsEachFileOnceRelativeToItsIncluder) {
    // The include path is joined to the folder of the file that names it, so lib/_w.art inside
    // d/a.art is asked for as d/lib/_w.art. The keys must match those joined paths exactly.
    Files files{{{"d/a.art", "include lib/_w.art\ninclude lib/_w.art\nmodule m\nplace w W\nend\n"},
                 {"d/lib/_w.art", "symbol W\nrect 0 0 1 1\nend\n"}}};
    Result r = generate("d/a.art", files.reader());
    // The file is included twice but listed once.
    EXPECT_EQ(r.files, (std::vector<std::string>{"d/a.art", "d/lib/_w.art"}));
    EXPECT_EQ(child(symbol(r, "root"), "w").symbol, "W");
}

TEST(ArtgenTest, ErrorsNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The line in a message is that of the statement at fault. A block that is never closed is
    // reported where it opens, a module made twice at its second statement, and data that does not
    // read back at the module's own line.
    const Case cases[] = {
        {"module m\n  text t 0 0 1 1 \"open\nend\n", "a.art:2: unterminated string"},
        {"module m\n", "a.art:1: 'module' block has no 'end'"},
        {"end\n", "a.art:1: 'end' without a block to close"},
        {"module m\n  wobble 1\nend\n", "a.art:2: unknown statement 'wobble'"},
        {"rect 0 0 1 1\n", "a.art:1: 'rect' must be inside a module or a symbol"},
        {"module m\n  place a Nope\nend\n",
         "a.art:2: unknown symbol 'Nope' (symbols are defined before they are placed)"},
        {"module m\n  rect 0 0 1 1 fill #12345\nend\n",
         "a.art:2: bad colour '#12345' for the fill (#rgb, #rrggbb or a colour name)"},
        {"module m\n  rect 0 0 x 1\nend\n", "a.art:2: expected a number for the width, got 'x'"},
        {"module m\n  rect 0 0 1 1 shiny\nend\n", "a.art:2: unknown option 'shiny' for 'rect'"},
        {"module m\n  frames 3\n  rect 0 0 1 1\n  rect 0 0 1 1 @2..4\nend\n",
         "a.art:4: frame span past the last frame 3 of 'root'"},
        {"module m\n  rect 0 0 1 1 @3..2\nend\n", "a.art:2: bad frame span '@3..2'"},
        {"symbol S\nend\nmodule m\n  place a S @1..3\n  place a S @3\nend\n",
         "a.art:5: 'a' is already placed on frames 1..3"},
        {"symbol S\nend\nmodule m\n  place a S @1..3\n  tween a @5..6 at 1 1\nend\n",
         "a.art:5: 'a' must be placed up to frame 4 to tween from frame 5"},
        {"symbol S\nend\nmodule m\n  place a S txt \"1\"\nend\n",
         "a.art:4: symbol 'S' has no child 'txt'"},
        {"module m\n  text t 0 0 1 1 \"{nope}\"\nend\n",
         "a.art:2: in {nope}: unknown variable 'nope'"},
        {"let l = a b\nmodule m\n  text t 0 0 1 1 \"{l[2]}\"\nend\n",
         "a.art:3: in {l[2]}: index 2 is outside l (2 elements)"},
        {"module ../x\nend\n", "a.art:1: bad module path '../x' (relative, inside the asset tree)"},
        {"module a\nend\nmodule a.json\nend\n", "a.art:3: module 'a.json' is made twice"},
        {"sound S/x.wav \"hi\"\n", "a.art:1: bad sound path 'S/x.wav' (relative, ending in .mp3)"},
        {"define d A\nend\nmodule m\n  use d\nend\n",
         "a.art:4: macro 'd' takes 1 arguments, got 0"},
        {"stage 1 1 24\n", "a.art:1: 'stage' belongs directly in a module"},
        {"symbol root\nend\n",
         "a.art:1: the symbol name 'root' is reserved for a module's main timeline"},
        {"include nope.art\n", "a.art:1: cannot read 'nope.art'"},
        // What the loader refuses stops the build too.
        {"module m\n  frames 200000\nend\n",
         "a.art:1: module 'm.json' does not read back: /symbols/root/frameCount: must be between 1 "
         "and 100000"},
    };
    for (const Case& c : cases) {
        try {
            run(c.text);
            // Records the failure and goes on, so one run reports on all the cases.
            ADD_FAILURE() << "no error for:\n" << c.text;
        } catch (const artgen::Error& e) {
            // Compares the whole message, so any change of wording in the generator has to be
            // repeated in the table.
            EXPECT_EQ(std::string(e.what()), c.error) << c.text;
        }
    }
}

TEST(ArtgenTest, ErrorInIncludedFileNamesThatFile) {
    Files files{{{"a.art", "include _b.art\n"}, {"_b.art", "\n\nmodule m\n  circle 0 0\nend\n"}}};
    try {
        generate("a.art", files.reader());
        FAIL() << "no error";
    } catch (const artgen::Error& e) {
        EXPECT_EQ(std::string(e.what()), "_b.art:4: 'circle' needs the radius");
    }
}

}  // namespace
