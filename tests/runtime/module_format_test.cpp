/*
 * Builds module files as JSON strings, hands them to parseModule and compares the result: a
 * rejected text gives no module and an error that names the place, an accepted one a module and an
 * empty error. Small builder functions generate the large inputs, which sit at or just over the
 * limits on clips, shapes and path points. One test reads a sample file from disk and checks it
 * field by field. The last tests go the other way, through writeModule and back, and ask for the
 * same data and the same text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "runtime/module.h"

namespace {

using rt::ModuleData;
using rt::parseModule;
using rt::writeModule;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string fixture(const std::string& name) {
    return readFile(std::string(VOLUME8_TEST_DATA) + "/module/" + name);
}

// A document with root "Main" around the given symbols object body.
std::string doc(const std::string& symbols, const std::string& top = "") {
    return R"({"format": "volume8-module", "version": 1, "root": "Main", )" + top +
           R"("symbols": {)" + symbols + "}}";
}

// The brackets balance, so the text is well-formed JSON and only its depth can be refused.
// nested(2) gives [[]].
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Ten symbols each placing the next ten times: 10^10 clips for one root.
std::string explosive() {
    // Main places S1, S1 places S2 and so on to S10, which is empty. Each step multiplies by ten,
    // so S10 alone would appear 10^10 times, a count that does not fit in 32 bits, from a text of
    // only a hundred placements.
    std::string symbols = R"("Main": {"children": [)";
    auto tenOf = [](const std::string& s) {
        std::string out;
        for (int i = 0; i < 10; ++i) {
            out += (i ? ", " : "") + std::string(R"({"symbol": ")") + s + "\"}";
        }
        return out;
    };
    symbols += tenOf("S1") + "]}";
    for (int i = 1; i < 10; ++i) {
        symbols += ", \"S" + std::to_string(i) + "\": {\"children\": [" +
                   tenOf("S" + std::to_string(i + 1)) + "]}";
    }
    symbols += R"(, "S10": {})";
    return doc(symbols);
}

// The fragment need only occur somewhere in the error, so a case can leave open what it does not
// pin down, such as the exact column of a misplaced character.
struct BadCase {
    const char* what;
    std::string text;
    std::string fragment;  // expected in the error
};

// Some texts break two rules, which fixes the one that is reported. The "rotaton" placement also
// names an undefined symbol, and the placement with both symbol and text puts Main inside itself,
// yet in both the error is about the keys.
TEST(ModuleFormat, RejectsMalformedInputNamingWhere) {
    // Opens Main and leaves it open after a comma, so each user adds the next key and the closing
    // brace. Ten frames make 1..10 the valid range in those cases.
    const std::string main10 = R"("Main": {"frameCount": 10, )";
    // Places are JSON Pointers, in which ~ is written ~0 and / is written ~1, so the symbol a/b~c
    // appears as a~1b~0c. Columns count from 1: in the third line of the syntax error case, ten
    // characters stand before the stray x, which is at 11. Spans include both ends, so "a" on 1..5
    // and "a" on 5..9 collide on frame 5.
    const BadCase cases[] = {
        {"empty file", "", "line 1, column 1: syntax error"},
        {"syntax error position",
         "{\"format\": \"volume8-module\",\n  \"version\": 1,\n  \"root\": x}",
         "line 3, column 11: syntax error"},
        {"trailing garbage", doc(R"("Main": {})") + " x", "line 1, column"},
        {"invalid UTF-8", doc("\"Ma\xff\": {}"), "line 1, column"},
        {"too deep", nested(100000), "nested deeper than 64 levels"},
        {"not an object", "[]", "/: expected an object, got an array"},
        {"format missing", R"({"version": 1, "root": "Main", "symbols": {}})",
         "/format: required key missing"},
        {"wrong format", R"({"format": "other", "version": 1, "root": "M", "symbols": {}})",
         "/format: expected \"volume8-module\", got \"other\""},
        {"future version",
         R"({"format": "volume8-module", "version": 4, "root": "M", "symbols": {}})",
         "/version: unsupported version 4 (this build reads versions 1 to 3)"},
        {"version before the first",
         R"({"format": "volume8-module", "version": 0, "root": "M", "symbols": {}})",
         "/version: unsupported version 0"},
        {"a version 2 key in a version 1 file",
         doc(R"("Main": {"children": [{"text": {}, "mouseEnabled": false}]})"),
         "/symbols/Main/children/0/mouseEnabled: unknown key"},
        {"a version 3 key in a version 2 file",
         R"({"format": "volume8-module", "version": 2, "root": "Main", "symbols": {"Main": )"
         R"({"children": [{"text": {}, "mouseChildren": false}]}}})",
         "/symbols/Main/children/0/mouseChildren: unknown key"},
        {"mouse enabling as text",
         R"({"format": "volume8-module", "version": 2, "root": "Main", "symbols": {"Main": )"
         R"({"children": [{"text": {}, "mouseEnabled": "no"}]}}})",
         "/symbols/Main/children/0/mouseEnabled: expected true or false, got a string"},
        {"version as text",
         R"({"format": "volume8-module", "version": "1", "root": "M", "symbols": {}})",
         "/version: unsupported version \"1\""},
        {"root missing", R"({"format": "volume8-module", "version": 1, "symbols": {}})",
         "/root: required key missing"},
        {"root unknown", doc(R"("Other": {})"), "/root: no symbol \"Main\" in /symbols"},
        {"unknown top-level key", doc(R"("Main": {})", R"("symbol": {}, )"),
         "/symbol: unknown key"},
        {"typo in a placement", doc(R"("Main": {"children": [{"symbol": "Main2", "rotaton": 5}]})"),
         "/symbols/Main/children/0/rotaton: unknown key"},
        {"wrong type", doc(R"("Main": {"children": [{"text": {}}, {"text": {}, "x": "3"}]})"),
         "/symbols/Main/children/1/x: expected a number, got a string"},
        {"huge number", doc(R"("Main": {"children": [{"text": {}, "y": 1e999}]})"),
         "line 1, column 116: number overflow parsing '1e999'"},
        {"pointer escaping", doc(R"("a/b~c": {"frameCount": 0}, "Main": {})"),
         "/symbols/a~1b~0c/frameCount: must be between 1 and 100000"},
        {"frame count not integral", doc(R"("Main": {"frameCount": 2.5})"),
         "/symbols/Main/frameCount: expected an integer, got a number"},
        {"empty symbol name", doc(R"("": {}, "Main": {})"),
         "/symbols/: a symbol name must not be empty"},
        {"unknown symbol", doc(R"("Main": {"children": [{"symbol": "Tyle"}]}, "Tile": {})"),
         "/symbols/Main/children/0/symbol: unknown symbol \"Tyle\""},
        {"places itself", doc(R"("Main": {"children": [{"text": {}}, {"symbol": "Main"}]})"),
         "/symbols/Main/children/1/symbol: symbol \"Main\" would contain itself"},
        {"indirect recursion",
         doc(R"("Main": {"children": [{"symbol": "A"}]}, "A": {"children": [{"symbol": "B"}]},
                "B": {"children": [{"symbol": "A"}]})"),
         "/symbols/B/children/0/symbol: symbol \"A\" would contain itself"},
        {"instance explosion", explosive(),
         "/symbols/Main: one instance would make more than 10000 clips"},
        {"span past the end", doc(main10 + R"("children": [{"text": {}, "frames": [3, 12]}]})"),
         "/symbols/Main/children/0/frames: frames 3..12 are not within 1..10"},
        {"span before frame 1", doc(main10 + R"("shapes": [{"frames": 0, "items": []}]})"),
         "/symbols/Main/shapes/0/frames: frames 0..0 are not within 1..10"},
        {"reversed span", doc(main10 + R"("children": [{"text": {}, "frames": [5, 4]}]})"),
         "/symbols/Main/children/0/frames: first frame 5 is after last frame 4"},
        {"span not a pair", doc(main10 + R"("children": [{"text": {}, "frames": [5]}]})"),
         "/symbols/Main/children/0/frames: expected 2 elements, got 1"},
        {"label out of range", doc(main10 + R"("labels": {"start": 1, "end": 11}})"),
         "/symbols/Main/labels/end: frame 11 is not within 1..10"},
        {"duplicate label", doc(main10 + R"("labels": {"a": 1, "a": 2}})"),
         "/symbols/Main/labels/a: duplicate key"},
        {"stop out of range", doc(main10 + R"("stops": [10, 0]})"),
         "/symbols/Main/stops/1: frame 0 is not within 1..10"},
        {"duplicate stop", doc(main10 + R"("stops": [4, 4]})"),
         "/symbols/Main/stops/1: frame 4 is listed twice"},
        {"duplicate symbol", doc(R"("Main": {}, "Tile": {}, "Tile": {"frameCount": 2})"),
         "/symbols/Tile: duplicate key"},
        {"instance name twice on a frame",
         doc(main10 + R"("children": [{"name": "a", "text": {}, "frames": [1, 5]},
                 {"name": "b", "text": {}}, {"name": "a", "text": {}, "frames": [5, 9]}]})"),
         "/symbols/Main/children/2: instance name \"a\" is already placed on frame 5 (children/0)"},
        {"overlap hidden behind a shorter span",
         doc(main10 + R"("children": [{"name": "a", "text": {}, "frames": [1, 8]},
                 {"name": "a", "text": {}, "frames": [2, 3]}]})"),
         "/symbols/Main/children/1: instance name \"a\" is already placed on frame 2"},
        {"negative box", doc(R"("Main": {"shapes": [{"items": [{"rect": [0, 0, -1, 5]}]}]})"),
         "/symbols/Main/shapes/0/items/0/rect: width and height must not be negative"},
        {"negative stroke",
         doc(R"("Main": {"shapes": [{"items": [{"ellipse": [0, 0, 1, 1], "stroke": -2}]}]})"),
         "/symbols/Main/shapes/0/items/0/stroke: must not be negative"},
        {"negative radius",
         doc(R"("Main": {"shapes": [{"items": [{"rect": [0, 0, 1, 1], "radius": -1}]}]})"),
         "/symbols/Main/shapes/0/items/0/radius: must not be negative"},
        {"negative text size", doc(R"("Main": {"children": [{"text": {"size": -3}}]})"),
         "/symbols/Main/children/0/text/size: must not be negative"},
        {"shape kind missing", doc(R"("Main": {"shapes": [{"items": [{"fill": "#000000"}]}]})"),
         "/symbols/Main/shapes/0/items/0: needs exactly one of"},
        {"two shape kinds",
         doc(R"("Main": {"shapes": [{"items": [{"rect": [0,0,1,1], "ellipse": [0,0,1,1]}]}]})"),
         "/symbols/Main/shapes/0/items/0: needs exactly one of"},
        {"radius on an ellipse",
         doc(R"("Main": {"shapes": [{"items": [{"ellipse": [0,0,1,1], "radius": 2}]}]})"),
         "/symbols/Main/shapes/0/items/0/radius: only a \"rect\" has a corner radius"},
        {"layer without items", doc(R"("Main": {"shapes": [{"frames": 1}]})"),
         "/symbols/Main/shapes/0/items: required key missing"},
        {"polygon of two points",
         doc(R"("Main": {"shapes": [{"items": [{"polygon": [[0, 0], [1, 1]]}]}]})"),
         "/symbols/Main/shapes/0/items/0/polygon: expected at least 3 elements, got 2"},
        {"polygon point",
         doc(R"("Main": {"shapes": [{"items": [{"polygon": [[0,0],[1,1],[2]]}]}]})"),
         "/symbols/Main/shapes/0/items/0/polygon/2: expected 2 elements, got 1"},
        {"path not starting with M",
         doc(R"("Main": {"shapes": [{"items": [{"path": [["L", 1, 1]]}]}]})"),
         "/symbols/Main/shapes/0/items/0/path/0: a path starts with \"M\""},
        {"unknown path command",
         doc(R"("Main": {"shapes": [{"items": [{"path": [["M", 0, 0], ["C", 1, 1]]}]}]})"),
         "/symbols/Main/shapes/0/items/0/path/1/0: unknown path command \"C\""},
        {"path operands",
         doc(R"("Main": {"shapes": [{"items": [{"path": [["M", 0, 0], ["Q", 1, 1]]}]}]})"),
         "/symbols/Main/shapes/0/items/0/path/1: \"Q\" takes 4 numbers, got 2"},
        {"bad colour",
         doc(R"("Main": {"shapes": [{"items": [{"rect": [0,0,1,1], "fill": "#ff00"}]}]})"),
         "/symbols/Main/shapes/0/items/0/fill: expected a colour \"#rrggbb\", got \"#ff00\""},
        {"colour name", doc(R"("Main": {"children": [{"text": {"color": "red"}}]})"),
         "/symbols/Main/children/0/text/color: expected a colour"},
        {"alpha above 1", doc(R"("Main": {"children": [{"text": {}, "alpha": 1.5}]})"),
         "/symbols/Main/children/0/alpha: must be between 0 and 1"},
        {"fill alpha below 0",
         doc(R"("Main": {"shapes": [{"items": [{"rect": [0,0,1,1], "fillAlpha": -0.1}]}]})"),
         "/symbols/Main/shapes/0/items/0/fillAlpha: must be between 0 and 1"},
        {"symbol and text", doc(R"("Main": {"children": [{"symbol": "Main", "text": {}}]})"),
         "/symbols/Main/children/0: needs exactly one of \"symbol\" and \"text\""},
        {"neither symbol nor text", doc(R"("Main": {"children": [{"name": "x"}]})"),
         "/symbols/Main/children/0: needs exactly one of \"symbol\" and \"text\""},
        {"matrix with parts",
         doc(R"("Main": {"children": [{"text": {}, "matrix": [1,0,0,1,0,0], "x": 2}]})"),
         "/symbols/Main/children/0/x: not allowed together with \"matrix\""},
        {"short matrix", doc(R"("Main": {"children": [{"text": {}, "matrix": [1, 0, 0, 1]}]})"),
         "/symbols/Main/children/0/matrix: expected 6 elements, got 4"},
        {"tint and colour transform",
         doc(R"("Main": {"children": [{"text": {}, "tint": "#000000", "colorTransform": {}}]})"),
         "/symbols/Main/children/0/colorTransform: not allowed together with \"tint\""},
        {"colour transform key",
         doc(R"("Main": {"children": [{"text": {}, "colorTransform": {"multiply": [1,1,1,1]}}]})"),
         "/symbols/Main/children/0/colorTransform/multiply: unknown key"},
        {"text align", doc(R"("Main": {"children": [{"text": {"align": "middle"}}]})"),
         "/symbols/Main/children/0/text/align: expected \"left\", \"center\" or \"right\""},
        {"bold as number", doc(R"("Main": {"children": [{"text": {"bold": 1}}]})"),
         "/symbols/Main/children/0/text/bold: expected true or false, got a number"},
        {"stage size", doc(R"("Main": {})", R"("stage": {"width": 0}, )"),
         "/stage/width: must be positive"},
        {"frame rate", doc(R"("Main": {})", R"("stage": {"frameRate": 0}, )"),
         "/stage/frameRate: must be positive"},
        {"empty sound path", doc(R"("Main": {})", R"("sounds": {"ding": ""}, )"),
         "/sounds/ding: must not be empty"},
        {"symbols not an object",
         R"({"format": "volume8-module", "version": 1, "root": "M", "symbols": []})",
         "/symbols: expected an object, got an array"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = parseModule(c.text);
        EXPECT_EQ(result.module, nullptr);
        EXPECT_NE(result.error.find(c.fragment), std::string::npos) << "error: " << result.error;
    }
}

// "Main" placing `copies` instances of "Tile", which draws `shapes` copies of `item`.
std::string tiled(int copies, int shapes, const std::string& item) {
    // Drawing counts multiply: tiled(100, 500, rect) means 50000 rectangles in one instance of
    // Main from only 500 in the file. With no copies Main is empty and Tile is judged on its own.
    std::string items;
    for (int i = 0; i < shapes; ++i) {
        items += (i ? ", " : "") + item;
    }
    std::string children;
    for (int i = 0; i < copies; ++i) {
        children += (i ? ", " : "") + std::string(R"({"symbol": "Tile"})");
    }
    return doc(R"("Main": {"children": [)" + children + R"(]}, "Tile": {"shapes": [{"items": [)" +
               items + "]}]}");
}

// "Main" placing `count` times the given placement (one JSON object).
std::string placing(int count, const std::string& placement) {
    std::string children;
    for (int i = 0; i < count; ++i) {
        children += (i ? ", " : "") + placement;
    }
    return doc(R"("Main": {"children": [)" + children + "]}");
}

// A symbol of `frames` frames drawing `shapes` rectangles on each, a layer per frame.
std::string animation(int frames, int shapes) {
    // The list of shapes is built once and repeated for each layer, so the file holds frames times
    // shapes items while a single frame shows only shapes of them. animation(100, 600) has 60000
    // items, with 600 on each frame.
    std::string items;
    for (int i = 0; i < shapes; ++i) {
        items += (i ? ", " : "") + std::string(R"({"rect": [0, 0, 1, 1]})");
    }
    std::string layers;
    for (int f = 1; f <= frames; ++f) {
        layers += (f > 1 ? ", " : "") + std::string(R"({"frames": )") + std::to_string(f) +
                  R"(, "items": [)" + items + "]}";
    }
    return doc(R"("Main": {"frameCount": )" + std::to_string(frames) + R"(, "shapes": [)" + layers +
               "]}");
}

// "Main" of two frames placing `perFrame` texts on each.
std::string twoFramesOf(int perFrame) {
    std::string children;
    // Odd i goes to frame 1 and even i to frame 2, so both get perFrame texts. With 6000 the
    // symbol holds 12000 placements, yet an instance has no more than 6001 clips at a time, itself
    // included.
    for (int i = 0; i < 2 * perFrame; ++i) {
        children +=
            (i ? ", " : "") + std::string(R"({"text": {}, "frames": )") + (i % 2 ? "1" : "2") + "}";
    }
    return doc(R"("Main": {"frameCount": 2, "children": [)" + children + "]}");
}

// Four levels of 30 placements over 30 texts: 837,931 clips from a file of 3 kB.
std::string fourLevelsOf30() {
    auto thirty = [](const std::string& placement) {
        std::string out;
        for (int i = 0; i < 30; ++i) {
            out += (i ? ", " : "") + placement;
        }
        return out;
    };
    // Counting from the bottom, each instance including itself: C makes 1 + 30 = 31 clips, B 1 +
    // 30 * 31 = 931, A 1 + 30 * 931 = 27931 and Main 1 + 30 * 27931 = 837931. A is thus the lowest
    // level over the limit of 10000.
    return doc(R"("Main": {"children": [)" + thirty(R"({"symbol": "A"})") + "]}, " +
               R"("A": {"children": [)" + thirty(R"({"symbol": "B"})") + "]}, " +
               R"("B": {"children": [)" + thirty(R"({"symbol": "C"})") + "]}, " +
               R"("C": {"children": [)" + thirty(R"({"text": {}})") + "]}");
}

TEST(ModuleFormat, PrintableTextEscapesMalformedUtf8AndControlCharacters) {
    // Bad sequences are escaped byte by byte, two hex digits each. \xe4\xba lacks its third byte;
    // \xc0\xaf and \xe0\x80\xaf are overlong spellings of a slash; \xed\xa0\x80 would be the
    // surrogate U+D800; \xf4\x90\x80\x80 would be U+110000, one past the last code point; \xf5
    // cannot start a character. The NUL case passes its length, 10, because a string made from the
    // bare literal would end at the zero byte.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain ~ text", "plain ~ text"},
        {"\u4e8c \u65e5 \U0001F600", "\u4e8c \u65e5 \U0001F600"},  // well formed: kept
        {"a\nb\tc\x7f", "a\\x0ab\\x09c\\x7f"},
        {"lone \x80 continuation", "lone \\x80 continuation"},
        {"cut \xe4\xba", "cut \\xe4\\xba"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"past U+10FFFF \xf4\x90\x80\x80 \xf5", "past U+10FFFF \\xf4\\x90\\x80\\x80 \\xf5"},
        {std::string("nul \0 byte", 10), "nul \\x00 byte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::printable(c.text), c.shown);
    }
}

// An error line echoes the file's names and text: whatever cannot be printed is escaped.
TEST(ModuleFormat, ErrorsEscapeWhatTheFileCannotPrint) {
    const auto bytes = parseModule(doc("\"Ma\xff\xfe\": {}")).error;
    EXPECT_NE(bytes.find("\\xff"), std::string::npos) << bytes;
    // Escaping the message again changes nothing, so nothing unprintable was left in it. It also
    // shows that printable leaves a backslash alone; otherwise the second pass would alter the
    // \xff already there.
    EXPECT_EQ(rt::printable(bytes), bytes);
    // A line break in a name would split the line.
    EXPECT_EQ(parseModule(doc(R"("Main": {"children": [{"symbol": "Ty\nle"}]})")).error,
              "/symbols/Main/children/0/symbol: unknown symbol \"Ty\\x0ale\"");
}

// The limit of 10000 includes the instance itself: Main with 9999 texts is exactly at it, and with
// 10000 it is one over. In the nested case both A and Main are over, and the error names A, which
// comes first by name though Main comes first in the file.
TEST(ModuleFormat, LimitsTheClipsOfOneInstanceOnAFrame) {
    const struct {
        const char* what;
        std::string text;
        std::string error;  // "": accepted
    } cases[] = {
        {"clips at the limit", placing(9999, R"({"text": {}})"), ""},
        {"clips over the limit", placing(10000, R"({"text": {}})"),
         "/symbols/Main: one instance would make more than 10000 clips"},
        {"a small file of nested placements", fourLevelsOf30(),
         "/symbols/A: one instance would make more than 10000 clips"},
        // Children that come and go: only those of one frame are there at once.
        {"clips of two frames", twoFramesOf(6000), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = parseModule(c.text);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.module == nullptr, !c.error.empty());
    }
}

TEST(ModuleFormat, LimitsWhatOneInstanceDraws) {
    const std::string rect = R"({"rect": [0, 0, 1, 1]})";
    std::string polygon = R"({"polygon": [)";  // 1000 points
    for (int i = 0; i < 1000; ++i) {
        polygon += (i ? ", [" : "[") + std::to_string(i) + ", " + std::to_string(i % 7) + "]";
    }
    polygon += "]}";
    // 1000 points: M, 997 L, the two of Q; Z has none.
    std::string path = R"({"path": [["M", 0, 0], )";
    for (int i = 0; i < 997; ++i) {
        path += R"(["L", )" + std::to_string(i) + ", 1], ";
    }
    path += R"(["Q", 1, 1, 0, 1], ["Z"]]})";
    // Copies times shapes gives the totals: 100 * 500 = 50000 is allowed and 101 * 500 = 50500 is
    // not; 500 * 1000 = 500000 points are allowed and 501000 are not. In the third case Main, the
    // root, places nothing, yet Tile is refused, so a symbol the root does not use is checked too.
    const struct {
        const char* what;
        std::string text;
        std::string error;  // "": accepted
    } cases[] = {
        {"shapes at the limit", tiled(100, 500, rect), ""},
        {"shapes over the limit", tiled(101, 500, rect),
         "/symbols/Main: one instance would draw more than 50000 shapes"},
        {"one symbol over the limit", tiled(0, 50001, rect),
         "/symbols/Tile: one instance would draw more than 50000 shapes"},
        {"points at the limit", tiled(500, 1, polygon), ""},
        {"points over the limit", tiled(501, 1, polygon),
         "/symbols/Main: one instance would draw more than 500000 path points"},
        {"path points at the limit", tiled(500, 1, path), ""},
        {"path points over the limit", tiled(501, 1, path),
         "/symbols/Main: one instance would draw more than 500000 path points"},
        // What one frame draws counts, not the drawing of every frame.
        {"an animation of 100 frames of 600 shapes", animation(100, 600), ""},
        {"one frame over the limit", animation(2, 50001),
         "/symbols/Main: one instance would draw more than 50000 shapes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = parseModule(c.text);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.module == nullptr, !c.error.empty());
    }
}

TEST(ModuleFormat, ReadsTheSampleAndAppliesDefaults) {
    auto result = parseModule(fixture("sample.json"));
    ASSERT_NE(result.module, nullptr) << result.error;
    const ModuleData& m = *result.module;
    EXPECT_EQ(m.root, "Screen");
    ASSERT_TRUE(m.stage.has_value());
    EXPECT_EQ(m.stage->background, 0xFFEECCu);
    EXPECT_EQ(m.sounds.at("ding"), "sounds/ding.mp3");

    const rt::SymbolData* screen = m.findSymbol("Screen");
    ASSERT_NE(screen, nullptr);
    // Names are matched with case; an unknown one gives a null pointer.
    EXPECT_EQ(m.findSymbol("screen"), nullptr);
    EXPECT_EQ(screen->name, "Screen");
    EXPECT_EQ(screen->className, "lessons.lesson01.Screen1");
    EXPECT_EQ(screen->frameCount, 20);
    EXPECT_EQ(screen->labels.at("play"), 10);
    EXPECT_EQ(screen->stops, (std::vector<int>{9, 20}));
    ASSERT_EQ(screen->shapes.size(), 2u);
    EXPECT_EQ(screen->shapes[0].frames, (rt::FrameSpan{1, 20}));  // default: the whole timeline
    const auto& shapes = screen->shapes[1].shapes;
    // ASSERT rather than EXPECT, since the indexing that follows would run past the end of a
    // shorter list.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].kind, rt::Shape::Kind::Ellipse);
    EXPECT_EQ(shapes[0].fillAlpha, 0.5);
    EXPECT_EQ(shapes[0].strokeColor, 0u);  // stroke colour defaults to black
    EXPECT_EQ(shapes[1].points.size(), 3u);
    EXPECT_FALSE(shapes[2].fill.has_value());
    ASSERT_EQ(shapes[2].path.size(), 4u);
    EXPECT_EQ(shapes[2].path[2].op, rt::PathCommand::Op::QuadTo);
    EXPECT_EQ(shapes[2].path[2].control, (rt::Point{15, 5}));
    EXPECT_EQ(shapes[2].path[2].to, (rt::Point{10, 10}));

    const auto& ch = screen->children;
    ASSERT_EQ(ch.size(), 5u);
    EXPECT_EQ(ch[0].matrix, rt::Matrix::translation(100, 200));
    EXPECT_EQ(ch[1].matrix, rt::Matrix::compose(300, 200, 30, 1.5, 1));
    // A tint has no field of its own here: it is turned into a colour transform and held in color,
    // the field that a colorTransform fills too. A file may give only one of the two.
    EXPECT_EQ(ch[1].color, rt::ColorTransform::tint(0xFF0000));
    EXPECT_EQ(ch[2].matrix, (rt::Matrix{0.5, 0, 0, 0.5, 10, 20}));
    EXPECT_EQ(ch[2].alpha, 0.75);
    EXPECT_FALSE(ch[2].visible);
    ASSERT_TRUE(ch[2].color.has_value());
    EXPECT_EQ(ch[2].color->greenMultiplier, 0.5);
    EXPECT_EQ(ch[2].color->redOffset, 10);
    ASSERT_TRUE(ch[3].text.has_value());
    EXPECT_TRUE(ch[3].symbol.empty());
    // The literal is split after \x93 because a hex escape takes in as many hex digits as follow,
    // and would swallow the 1 and 0 of 10. The bytes are UTF-8 for an a with umlaut, an en dash
    // and a star.
    EXPECT_EQ(ch[3].text->text,
              "Z\xC3\xA4hlen 1\xE2\x80\x93"
              "10 \xE2\x98\x85");
    EXPECT_EQ(ch[3].text->align, rt::TextAlign::Center);
    // The two switches are independent: this text turns off only mouseEnabled, the next child only
    // mouseChildren.
    EXPECT_FALSE(ch[3].mouseEnabled);
    EXPECT_TRUE(ch[3].mouseChildren);
    EXPECT_FALSE(ch[4].mouseChildren);
    EXPECT_TRUE(ch[4].mouseEnabled);
    EXPECT_EQ(ch[3].frames, (rt::FrameSpan{1, 20}));
    EXPECT_EQ(ch[4].frames, (rt::FrameSpan{15, 15}));  // a single frame
    EXPECT_EQ(ch[4].name, "");

    // Everything left out takes its default.
    const rt::Placement& label = m.findSymbol("Tile")->children.at(0);
    EXPECT_EQ(label.matrix, rt::Matrix{});
    EXPECT_EQ(label.alpha, 1);
    EXPECT_TRUE(label.visible);
    EXPECT_TRUE(label.mouseEnabled);
    EXPECT_TRUE(label.mouseChildren);
    EXPECT_FALSE(label.color.has_value());
    // Only some fields are set; the rest keep the defaults of TextField, so comparing whole
    // objects also checks what the file left out, such as the size and the colour.
    rt::TextField expected;
    expected.text = "7";
    expected.align = rt::TextAlign::Center;
    expected.box = {-40, -20, 80, 40};
    EXPECT_EQ(*label.text, expected);
    const rt::SymbolData& star = *m.findSymbol("Star");
    EXPECT_EQ(star.frameCount, 1);
    EXPECT_TRUE(star.labels.empty() && star.stops.empty() && star.children.empty());

    auto minimal = parseModule(doc(R"("Main": {})"));
    ASSERT_NE(minimal.module, nullptr) << minimal.error;
    EXPECT_FALSE(minimal.module->stage.has_value());
    EXPECT_EQ(minimal.module->version, rt::kModuleFormatVersion);
    // An empty stage object differs from a missing one: it gives a StageInfo full of defaults,
    // while a missing one gives no value at all.
    auto stage = parseModule(doc(R"("Main": {})", R"("stage": {}, )"));
    ASSERT_NE(stage.module, nullptr) << stage.error;
    EXPECT_EQ(stage.module->stage, rt::StageInfo{});
}

// Checks two things: the module read back equals m, and writing that one again gives the same
// text, so nothing drifts from pass to pass. The ASSERT keeps a null module from being
// dereferenced, but it leaves only this function; a test that calls it goes on afterwards.
void expectRoundTrip(const ModuleData& m) {
    std::string text = writeModule(m);
    auto back = parseModule(text);
    ASSERT_NE(back.module, nullptr) << back.error << "\n" << text;
    EXPECT_EQ(*back.module, m) << text;
    EXPECT_EQ(writeModule(*back.module), text);
}

TEST(ModuleFormat, RoundTripsTheSample) {
    auto first = parseModule(fixture("sample.json"));
    ASSERT_NE(first.module, nullptr) << first.error;
    expectRoundTrip(*first.module);
}

TEST(ModuleFormat, RoundTripsAwkwardValuesExactly) {
    ModuleData m;
    m.root = "Main";
    // The colour 0x010203 needs its leading zero written, because a colour in the file must have
    // six digits: #010203.
    m.stage = rt::StageInfo{800, 600, 29.97, 0x010203};
    m.sounds = {{"a", "s/a.mp3"}};
    rt::SymbolData& s = m.symbols["Main"];
    // The parser fills in name from the key in symbols, so a module built by hand has to repeat it
    // to compare equal.
    s.name = "Main";
    s.className = "Some.Class";
    s.frameCount = 654;
    s.labels = {{"x", 654}, {"y", 1}};
    // Out of order, and the order has to survive the trip, since the lists are compared as
    // vectors.
    s.stops = {300, 2};
    rt::Shape rect;
    // A third has no finite decimal form, and 1e-300 and 1e20 lie far apart in size, so each
    // written number must carry enough digits, and its exponent, to give back the same double.
    rect.box = {0.1, 1.0 / 3, 1e-300, 1e20};
    rect.cornerRadius = 2.5;
    rect.fill = 0xABCDEF;
    rect.fillAlpha = 0.3;
    rect.strokeWidth = 0.7;
    rect.strokeColor = 0xFFFFFF;
    rect.strokeAlpha = 0;
    rt::Shape path;
    path.kind = rt::Shape::Kind::Path;
    path.path = {{rt::PathCommand::Op::MoveTo, {-0.5, 2}, {}},
                 {rt::PathCommand::Op::QuadTo, {3, 4}, {1e-7, -1e7}},
                 {rt::PathCommand::Op::Close, {}, {}}};
    // One frame short of the timeline at both ends, so this span cannot be left out of the file as
    // the default. The next layer covers all 654 frames and has no shapes, and must still come
    // back as a layer.
    s.shapes.push_back({{2, 653}, {rect, path}});
    s.shapes.push_back({{1, 654}, {}});

    auto place = [&](std::string name, rt::Matrix matrix) {
        rt::Placement p;
        p.name = std::move(name);
        p.symbol = "Child";
        p.frames = {1, 654};
        p.matrix = matrix;
        return p;
    };
    // A file describes a placement either by "matrix" or by separate parts such as "x", not by
    // both. Whichever form is written for these four, it has to give back the same six numbers,
    // which is hard once a rotation has been through rounded sines and cosines.
    s.children.push_back(place("rotated", rt::Matrix::compose(1.25, -7, 33.3, 0.8, -1.1)));
    s.children.push_back(place("awkward", rt::Matrix::compose(0.1, 0.2, 1.0 / 7, 1e-3, 3)));
    // The two axes (1, 0.25) and (0.5, 1) have the dot product 0.5 + 0.25 = 0.75, so they are not
    // at right angles, and no rotation with two scales can express them.
    s.children.push_back(place("skewed", rt::Matrix{1, 0.25, 0.5, 1, 0, 0}));
    // A mirror has two readings, an x scale of -1 or a half turn with a y scale of -1; either must
    // lead back to this matrix.
    s.children.push_back(place("flipped", rt::Matrix{-1, 0, 0, 1, 5, 0}));
    rt::Placement tinted = place("tinted", {});
    tinted.frames = {7, 7};
    tinted.alpha = 0.1;
    tinted.visible = false;
    tinted.color = rt::ColorTransform::tint(0x00FF80);
    s.children.push_back(tinted);
    rt::Placement toned = place("toned", {});
    // Unlike a tint this also scales alpha, and its offsets of -20 and 300 have to come back as
    // they are, not clamped to the range of a colour byte.
    toned.color = rt::ColorTransform{0.5, 1, 1, 0.25, -20, 0, 300, 0};
    s.children.push_back(toned);
    rt::Placement text;
    // The quotes, the line break and the backslash all need a JSON escape, and the two characters
    // at the start take three bytes each.
    text.text = rt::TextField{"\xE4\xB8\x80\xE4\xBA\x8C \"quoted\"\n\\",
                              17.5,
                              0x00FF00,
                              rt::TextAlign::Right,
                              true,
                              {-1, -2, 30.5, 0}};
    s.children.push_back(text);

    // Main's placements name Child, so without this symbol the parser would refuse the written
    // text for an unknown symbol.
    rt::SymbolData& c = m.symbols["Child"];
    c.name = "Child";
    c.frameCount = 3;
    rt::Shape poly;
    poly.kind = rt::Shape::Kind::Polygon;
    // The value 4.000000000000001 has 16 significant digits and is the next double after 4;
    // written with 15 it would come back as 4.
    poly.points = {{0, 0}, {1e-9, 2}, {-3, 4.000000000000001}};
    c.shapes.push_back({{1, 3}, {poly}});
    expectRoundTrip(m);

    // The other extreme: no stage, no sounds and no children, so what is absent on the way out
    // must still be absent on the way back.
    ModuleData bare;
    bare.root = "Main";
    bare.symbols["Main"].name = "Main";
    expectRoundTrip(bare);
}

}  // namespace
