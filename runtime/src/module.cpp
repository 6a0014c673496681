/*
 * Reads a module's JSON text into checked data and writes such data back as text. Reading goes
 * from a size check through a parse that refuses duplicate keys and deep nesting to typed readers
 * that know the path of each value, and ends with checks across symbols for missing references,
 * cycles and cost. A reader that meets a bad value throws a Fault, which parseText turns into the
 * error text of the result. Writing leaves out values that the readers would fill in themselves,
 * so the defaults on both sides have to agree.
 */
#include "runtime/module.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rt {

namespace {

using nlohmann::json;

// Compared with the file's "format" exactly, and written back by writeModule.
constexpr std::string_view kFormatTag = "volume8-module";

// Limits that keep hostile or broken files from exhausting the stack or memory. Real modules
// are far below each of them.
constexpr std::size_t kMaxTextBytes = 32u << 20;
// Counts containers that are open at the same time: the 65th one inside another is refused.
constexpr std::size_t kMaxDepth = 64;
// The upper bound for frameCount, within which spans, labels and stops must lie.
constexpr int kMaxFrames = 100000;
// What one instance of a symbol may hold on any one frame, its children included: the clips it
// makes and the shapes and path points (polygon points and path command points) it draws. Every
// frame of the launcher draws it, so this bounds the memory of a screen and the cost of a frame.
// The largest placeholder screen holds 162 clips, draws 282 shapes and 302 points on a frame.
constexpr double kMaxInstances = 10000;
constexpr double kMaxShapes = 50000;
constexpr double kMaxPathPoints = 500000;

// The shift turns bytes back into MiB, so the limit of 32u << 20 is shown as 32.
std::string tooLarge() {
    return "file larger than " + std::to_string(kMaxTextBytes >> 20) + " MiB";
}

// A validation failure: the JSON pointer of the offending value and what is wrong with it.
struct Fault {
    // Empty for the document itself, which parseText shows as "/".
    std::string path;
    std::string message;
};

// Leaves the whole reading by exception, so the readers can use a returned value without testing
// it.
[[noreturn]] void fail(std::string path, std::string message) {
    throw Fault{std::move(path), std::move(message)};
}

// Escapes a key for use in a JSON pointer: "a/b" becomes "a~1b" and stays one step, and "~"
// becomes "~0" so that the two escapes cannot be confused with plain text.
std::string pointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char ch : key) {
        if (ch == '~') {
            out += "~0";
        } else if (ch == '/') {
            out += "~1";
        } else {
            out += ch;
        }
    }
    return out;
}

// Escapes the key itself, so callers pass it raw and one step at a time; a slash in the argument
// would be taken as part of the key.
std::string child(const std::string& path, std::string_view key) {
    return path + "/" + pointerToken(key);
}

std::string child(const std::string& path, std::size_t index) {
    return path + "/" + std::to_string(index);
}

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// ---- reading JSON -----------------------------------------------------------------------------

// Builds the document like nlohmann's own DOM parser, but rejects duplicate keys (the default
// keeps the last one silently, hiding a repeated symbol or label) and limits nesting.
class DomBuilder {
  public:
    explicit DomBuilder(std::string_view text) : text_(text) {}

    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    // Returning false would stop the parser. For a scalar, put gives the address of the stored
    // value, so these handlers let the parse go on.
    bool null() { return put(nullptr) != nullptr; }
    bool boolean(bool v) { return put(v) != nullptr; }
    bool number_integer(number_integer_t v) { return put(v) != nullptr; }
    bool number_unsigned(number_unsigned_t v) { return put(v) != nullptr; }
    bool number_float(number_float_t v, const string_t& /*text*/) { return put(v) != nullptr; }
    // The parser passes its buffer by non-const reference, so the text can be moved out instead of
    // copied.
    bool string(string_t& v) { return put(std::move(v)) != nullptr; }
    bool binary(binary_t& /*v*/) { return put(nullptr) != nullptr; }  // not produced from text

    bool start_object(std::size_t /*size*/) { return open(json::object()); }
    // Makes the member at once with a null value and remembers its address; the value that follows
    // is written there by put.
    bool key(string_t& k) {
        Frame& top = stack_.back();
        // Has to come before operator[] below, which adds the key and would make every key look
        // repeated.
        if (top.value->contains(k)) {
            error_ = child(containerPath(), k) + ": duplicate key";
            return false;
        }
        top.key = k;
        // The address stays good until it is used, because no other key enters this object before
        // the member's value is complete.
        top.slot = &(*top.value)[k];
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t /*size*/) { return open(json::array()); }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const json::exception& ex) {
        // nlohmann words a syntax error "[json.exception.parse_error.101] parse error at line 3,
        // column 7: syntax error ..."; keep from the position on. Other faults (a number too
        // large) carry no position in the text, so add it.
        std::string what = ex.what();
        const std::string marker = "parse error at ";
        if (auto at = what.find(marker); at != std::string::npos) {
            error_ = what.substr(at + marker.size());
            return false;
        }
        // Strips the bracketed exception name from the other faults and keeps the readable part.
        if (auto bracket = what.find("] "); what.starts_with("[") && bracket != std::string::npos) {
            what = what.substr(bracket + 2);
        }
        // Used below as an end within the text, so it must not lie beyond it.
        position = std::min(position, text_.size());
        std::size_t lineStart = text_.rfind('\n', position == 0 ? 0 : position - 1);
        lineStart = lineStart == std::string_view::npos || position == 0 ? 0 : lineStart + 1;
        std::size_t line =
            1 + static_cast<std::size_t>(
                    std::count(text_.begin(), text_.begin() + static_cast<long>(lineStart), '\n'));
        error_ = "line " + std::to_string(line) + ", column " +
                 std::to_string(position - lineStart) + ": " + what;
        return false;
    }

    json& root() { return root_; }
    const std::string& error() const { return error_; }

  private:
    // One open container. A container grows only while it is the innermost one, when no other
    // frame points into it, so the value pointers survive the reallocation of a growing array.
    struct Frame {
        json* value;
        std::string key;       // objects: the current member's key
        json* slot = nullptr;  // objects: where the current member goes
    };

    // Stores a value where the document expects it: as the root, at the end of the open array or
    // in the slot that key prepared. The address it returns lets open push a new container as the
    // next frame.
    json* put(json&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Frame& top = stack_.back();
        if (top.value->is_array()) {
            top.value->push_back(std::move(v));
            return &top.value->back();
        }
        *top.slot = std::move(v);
        return top.slot;
    }

    bool open(json&& container) {
        // Tested before the container is stored, while nextPath can still name the place it would
        // take.
        if (stack_.size() >= kMaxDepth) {
            error_ = nextPath() + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        // The frame must point to the container inside the document, not to the argument, which
        // has been moved from.
        json* where = put(std::move(container));
        stack_.push_back(Frame{where, {}, nullptr});
        return true;
    }

    // The JSON pointer of the innermost open container.
    std::string containerPath() const {
        std::string path;
        // The innermost frame gives no step of its own. Each outer frame gives the step to the one
        // inside it, and in an array that is the last element, since it is the one still open.
        for (std::size_t i = 0; i + 1 < stack_.size(); ++i) {
            const Frame& f = stack_[i];
            path = f.value->is_array() ? child(path, f.value->size() - 1) : child(path, f.key);
        }
        return path;
    }
    // The JSON pointer of the value that comes next.
    std::string nextPath() const {
        if (stack_.empty()) {
            return "";
        }
        const Frame& top = stack_.back();
        // An array's size is the index that its next element will get.
        return top.value->is_array() ? child(containerPath(), top.value->size())
                                     : child(containerPath(), top.key);
    }

    // Kept to turn a byte position into a line and column; the text must outlive the builder.
    std::string_view text_;
    json root_;
    std::vector<Frame> stack_;
    std::string error_;
};

// ---- typed access with paths ------------------------------------------------------------------

const char* typeName(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "an array";
        case json::value_t::string:
            return "a string";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::binary:
            return "binary data";
        case json::value_t::discarded:
            return "nothing";
        // nlohmann keeps signed, unsigned and floating numbers as three types; messages call each
        // of them a number.
        default:
            return "a number";
    }
}

[[noreturn]] void expected(const std::string& path, std::string_view what, const json& got) {
    fail(path, "expected " + std::string(what) + ", got " + typeName(got));
}

double readNumber(const json& j, const std::string& path) {
    if (!j.is_number()) {
        expected(path, "a number", j);
    }
    double v = j.get<double>();
    // The matrix and colour arithmetic that uses these values relies on finite input.
    if (!std::isfinite(v)) {
        fail(path, "number out of range");
    }
    return v;
}

double readNonNegative(const json& j, const std::string& path) {
    double v = readNumber(j, path);
    if (v < 0) {
        fail(path, "must not be negative");
    }
    return v;
}

// Both ends are allowed, so fully transparent and fully opaque pass.
double readUnit(const json& j, const std::string& path) {
    double v = readNumber(j, path);
    if (v < 0 || v > 1) {
        fail(path, "must be between 0 and 1");
    }
    return v;
}

// The result fits in an int, which is what lets callers cast it. nlohmann stores a literal without
// a sign as unsigned, so that case is tested first; 1.0 is a floating number there and is refused.
long long readInteger(const json& j, const std::string& path) {
    if (j.is_number_unsigned()) {
        auto u = j.get<json::number_unsigned_t>();
        if (u > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max())) {
            fail(path, "integer out of range");
        }
        return static_cast<long long>(u);
    }
    if (!j.is_number_integer()) {
        expected(path, "an integer", j);
    }
    auto v = j.get<json::number_integer_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        fail(path, "integer out of range");
    }
    return v;
}

// The reference points into the document and is good for as long as the document is.
const std::string& readString(const json& j, const std::string& path) {
    if (!j.is_string()) {
        expected(path, "a string", j);
    }
    return j.get_ref<const std::string&>();
}

// Refuses the empty string, because an empty name or class name stands for none in the data.
const std::string& readName(const json& j, const std::string& path) {
    const std::string& s = readString(j, path);
    if (s.empty()) {
        fail(path, "must not be empty");
    }
    return s;
}

bool readBool(const json& j, const std::string& path) {
    if (!j.is_boolean()) {
        expected(path, "true or false", j);
    }
    return j.get<bool>();
}

// Takes both letter cases and gives -1 for any other character.
int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

// Each digit moves the value up by four bits, so "#ff8000" gives 0xff8000 with red in the high
// byte. A wrong length or digit ends the loop, and the message quotes the whole text.
Rgb readColor(const json& j, const std::string& path) {
    const std::string& s = readString(j, path);
    Rgb rgb = 0;
    bool ok = s.size() == 7 && s[0] == '#';
    for (std::size_t i = 1; ok && i < 7; ++i) {
        int d = hexDigit(s[i]);
        ok = d >= 0;
        rgb = (rgb << 4) | static_cast<Rgb>(d < 0 ? 0 : d);
    }
    if (!ok) {
        fail(path, "expected a colour \"#rrggbb\", got " + inQuotes(s));
    }
    return rgb;
}

// Both size limits are inclusive. The same array is returned, so a call can be used in place of
// the value.
const json& readArray(const json& j, const std::string& path, std::size_t minSize = 0,
                      std::size_t maxSize = std::numeric_limits<std::size_t>::max()) {
    if (!j.is_array()) {
        expected(path, "an array", j);
    }
    if (j.size() < minSize || j.size() > maxSize) {
        // Words the limits by case: equal ones give "4", no upper one gives "at least 3", and two
        // different ones give "1 to 5".
        std::string count = minSize == maxSize ? std::to_string(minSize)
                            : maxSize == std::numeric_limits<std::size_t>::max()
                                ? "at least " + std::to_string(minSize)
                                : std::to_string(minSize) + " to " + std::to_string(maxSize);
        fail(path, "expected " + count + " elements, got " + std::to_string(j.size()));
    }
    return j;
}

// A map-like object: any keys.
const json& readObject(const json& j, const std::string& path) {
    if (!j.is_object()) {
        expected(path, "an object", j);
    }
    return j;
}

// An object whose keys must all be known; reading by key with the member's path.
class Object {
  public:
    // Unknown keys are refused before any member is read, so a misspelt key is reported instead of
    // its default being used. The value is held by reference and must outlive this object.
    Object(const json& j, std::string path, std::initializer_list<std::string_view> known)
        : j_(j), path_(std::move(path)) {
        if (!j.is_object()) {
            expected(path_.empty() ? "/" : path_, "an object", j);
        }
        for (const auto& [key, value] : j.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                fail(child(path_, key), "unknown key");
            }
        }
    }

    // A key that holds null is found, and the typed readers then refuse its value; it does not
    // count as absent.
    const json* find(std::string_view key) const {
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const json& require(std::string_view key) const {
        const json* v = find(key);
        if (v == nullptr) {
            // The path names the missing key itself and not the object around it.
            fail(at(key), "required key missing");
        }
        return *v;
    }
    std::string at(std::string_view key) const { return child(path_, key); }
    const std::string& path() const { return path_; }

    // The fallback is returned unchecked when the key is absent; the same goes for the readers
    // that follow.
    double number(std::string_view key, double fallback) const {
        const json* v = find(key);
        return v ? readNumber(*v, at(key)) : fallback;
    }
    double nonNegative(std::string_view key, double fallback) const {
        const json* v = find(key);
        return v ? readNonNegative(*v, at(key)) : fallback;
    }
    double unit(std::string_view key, double fallback) const {
        const json* v = find(key);
        return v ? readUnit(*v, at(key)) : fallback;
    }
    bool boolean(std::string_view key, bool fallback) const {
        const json* v = find(key);
        return v ? readBool(*v, at(key)) : fallback;
    }
    Rgb color(std::string_view key, Rgb fallback) const {
        const json* v = find(key);
        return v ? readColor(*v, at(key)) : fallback;
    }

  private:
    const json& j_;
    std::string path_;
};

// ---- the document -----------------------------------------------------------------------------

Rect readBox(const json& j, const std::string& path) {
    // The order is x, y, width, height. A size of 0 passes, but a negative one would put the right
    // edge left of x and upset the box tests.
    readArray(j, path, 4, 4);
    Rect r{readNumber(j[0], child(path, 0)), readNumber(j[1], child(path, 1)),
           readNumber(j[2], child(path, 2)), readNumber(j[3], child(path, 3))};
    if (r.width < 0 || r.height < 0) {
        fail(path, "width and height must not be negative");
    }
    return r;
}

Point readPoint(const json& j, const std::string& path) {
    readArray(j, path, 2, 2);
    return {readNumber(j[0], child(path, 0)), readNumber(j[1], child(path, 1))};
}

// Frames count from 1 and both ends are included. In a symbol of 10 frames, an absent key gives
// 1..10, the number 3 gives 3..3 and [2, 5] gives 2..5.
FrameSpan readSpan(const Object& o, int frameCount) {
    const json* v = o.find("frames");
    if (v == nullptr) {
        return {1, frameCount};
    }
    std::string path = o.at("frames");
    FrameSpan span;
    if (v->is_array()) {
        readArray(*v, path, 2, 2);
        span.first = static_cast<int>(readInteger((*v)[0], child(path, 0)));
        span.last = static_cast<int>(readInteger((*v)[1], child(path, 1)));
    } else if (v->is_number()) {
        span.first = span.last = static_cast<int>(readInteger(*v, path));
    } else {
        expected(path, "a frame or [first, last]", *v);
    }
    // With the order settled first, the range test below needs to look at just one end on each
    // side.
    if (span.first > span.last) {
        fail(path, "first frame " + std::to_string(span.first) + " is after last frame " +
                       std::to_string(span.last));
    }
    if (span.first < 1 || span.last > frameCount) {
        fail(path, "frames " + std::to_string(span.first) + ".." + std::to_string(span.last) +
                       " are not within 1.." + std::to_string(frameCount));
    }
    return span;
}

// Each command is an array of its letter and its numbers, such as ["Q", cx, cy, x, y] with the
// control point before the end point. At least one command is required, which makes the use of
// front() at the end valid.
std::vector<PathCommand> readPath(const json& j, const std::string& path) {
    readArray(j, path, 1);
    std::vector<PathCommand> commands;
    commands.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string cpath = child(path, i);
        const json& c = readArray(j[i], cpath, 1, 5);
        const std::string& op = readString(c[0], child(cpath, 0));
        PathCommand cmd;
        // Stays 0 for Z, whose array must then hold nothing but the letter.
        std::size_t operands = 0;
        if (op == "M") {
            cmd.op = PathCommand::Op::MoveTo;
            operands = 2;
        } else if (op == "L") {
            cmd.op = PathCommand::Op::LineTo;
            operands = 2;
        } else if (op == "Q") {
            cmd.op = PathCommand::Op::QuadTo;
            operands = 4;
        } else if (op == "Z") {
            cmd.op = PathCommand::Op::Close;
        } else {
            fail(child(cpath, 0), "unknown path command " + inQuotes(op) + " (M, L, Q or Z)");
        }
        // Must come before num is called, which indexes the array without checking.
        if (c.size() != operands + 1) {
            fail(cpath, inQuotes(op) + " takes " + std::to_string(operands) + " numbers, got " +
                            std::to_string(c.size() - 1));
        }
        auto num = [&](std::size_t k) { return readNumber(c[k], child(cpath, k)); };
        if (cmd.op == PathCommand::Op::QuadTo) {
            cmd.control = {num(1), num(2)};
            cmd.to = {num(3), num(4)};
        } else if (cmd.op != PathCommand::Op::Close) {
            cmd.to = {num(1), num(2)};
        }
        commands.push_back(cmd);
    }
    // Lines and curves start from the current point, and there is none before the first M.
    if (commands.front().op != PathCommand::Op::MoveTo) {
        fail(child(path, 0), "a path starts with \"M\"");
    }
    return commands;
}

Shape readShape(const json& j, const std::string& path) {
    Object o(j, path,
             {"rect", "radius", "ellipse", "polygon", "path", "fill", "fillAlpha", "stroke",
              "strokeColor", "strokeAlpha"});
    Shape s;
    int kinds = 0;
    // Counting first refuses a shape with two kinds; the chain below would otherwise take the
    // first and ignore the other.
    for (std::string_view k : {"rect", "ellipse", "polygon", "path"}) {
        kinds += o.has(k) ? 1 : 0;
    }
    if (kinds != 1) {
        fail(path, "needs exactly one of \"rect\", \"ellipse\", \"polygon\", \"path\"");
    }
    if (const json* v = o.find("rect")) {
        s.kind = Shape::Kind::Rectangle;
        s.box = readBox(*v, o.at("rect"));
        s.cornerRadius = o.nonNegative("radius", 0);
    } else if (o.has("radius")) {
        // This branch is reached when there is no "rect", so the radius would have nothing to
        // apply to.
        fail(o.at("radius"), "only a \"rect\" has a corner radius");
    } else if (const json* e = o.find("ellipse")) {
        s.kind = Shape::Kind::Ellipse;
        s.box = readBox(*e, o.at("ellipse"));
    } else if (const json* p = o.find("polygon")) {
        s.kind = Shape::Kind::Polygon;
        std::string ppath = o.at("polygon");
        // Fewer than three points enclose no area.
        readArray(*p, ppath, 3);
        s.points.reserve(p->size());
        for (std::size_t i = 0; i < p->size(); ++i) {
            s.points.push_back(readPoint((*p)[i], child(ppath, i)));
        }
    } else {
        s.kind = Shape::Kind::Path;
        s.path = readPath(o.require("path"), o.at("path"));
    }
    // Without the key the fill stays unset, which is not the same as black.
    if (const json* f = o.find("fill")) {
        s.fill = readColor(*f, o.at("fill"));
    }
    // The fallbacks here and below are the values that shapeJson leaves out. Change one side alone
    // and a written file reads back differently.
    s.fillAlpha = o.unit("fillAlpha", 1);
    s.strokeWidth = o.nonNegative("stroke", 0);
    s.strokeColor = o.color("strokeColor", 0);
    s.strokeAlpha = o.unit("strokeAlpha", 1);
    return s;
}

TextField readText(const json& j, const std::string& path) {
    Object o(j, path, {"text", "size", "color", "align", "bold", "box"});
    TextField t;
    if (const json* v = o.find("text")) {
        t.text = readString(*v, o.at("text"));
    }
    // An absent key keeps the field's own default, the same one that textJson compares with before
    // it leaves a value out.
    t.size = o.nonNegative("size", t.size);
    t.color = o.color("color", t.color);
    if (const json* a = o.find("align")) {
        const std::string& align = readString(*a, o.at("align"));
        if (align == "left") {
            t.align = TextAlign::Left;
        } else if (align == "center") {
            t.align = TextAlign::Center;
        } else if (align == "right") {
            t.align = TextAlign::Right;
        } else {
            fail(o.at("align"),
                 "expected \"left\", \"center\" or \"right\", got " + inQuotes(align));
        }
    }
    t.bold = o.boolean("bold", t.bold);
    if (const json* b = o.find("box")) {
        t.box = readBox(*b, o.at("box"));
    }
    return t;
}

ColorTransform readColorTransform(const json& j, const std::string& path) {
    Object o(j, path, {"multiplier", "offset"});
    ColorTransform ct;
    // Reads red, green, blue and alpha in this order. Without the key the four targets keep their
    // identity values. No range is enforced, since ColorTransform::apply clamps the outcome.
    auto four = [&](std::string_view key, double* r, double* g, double* b, double* a) {
        const json* v = o.find(key);
        if (v == nullptr) {
            return;
        }
        std::string p = o.at(key);
        readArray(*v, p, 4, 4);
        *r = readNumber((*v)[0], child(p, 0));
        *g = readNumber((*v)[1], child(p, 1));
        *b = readNumber((*v)[2], child(p, 2));
        *a = readNumber((*v)[3], child(p, 3));
    };
    four("multiplier", &ct.redMultiplier, &ct.greenMultiplier, &ct.blueMultiplier,
         &ct.alphaMultiplier);
    four("offset", &ct.redOffset, &ct.greenOffset, &ct.blueOffset, &ct.alphaOffset);
    return ct;
}

Placement readPlacement(const json& j, const std::string& path, int frameCount, int version) {
    Object o(
        j, path,
        {"name", "symbol", "text", "frames", "x", "y", "rotation", "scaleX", "scaleY", "matrix",
         "alpha", "visible", "tint", "colorTransform", "mouseEnabled", "mouseChildren"});
    // The key list above covers the newest version, so newer keys in an older file are refused
    // here, with the same words as for an unknown key.
    if (version < 2 && o.has("mouseEnabled")) {
        fail(o.at("mouseEnabled"), "unknown key");  // new in version 2
    }
    if (version < 3 && o.has("mouseChildren")) {
        fail(o.at("mouseChildren"), "unknown key");  // new in version 3
    }
    Placement p;
    if (const json* n = o.find("name")) {
        p.name = readString(*n, o.at("name"));
    }
    // Equal answers mean that both keys are there or neither is.
    if (o.has("symbol") == o.has("text")) {
        fail(path, "needs exactly one of \"symbol\" and \"text\"");
    }
    if (const json* s = o.find("symbol")) {
        p.symbol = readName(*s, o.at("symbol"));
    } else {
        p.text = readText(o.require("text"), o.at("text"));
    }
    // The count is that of the symbol that holds the placement, not of the one being placed.
    p.frames = readSpan(o, frameCount);
    if (const json* m = o.find("matrix")) {
        for (std::string_view k : {"x", "y", "rotation", "scaleX", "scaleY"}) {
            if (o.has(k)) {
                fail(o.at(k), "not allowed together with \"matrix\"");
            }
        }
        // The order is a, b, c, d, tx, ty, the same as putTransform writes.
        std::string mpath = o.at("matrix");
        readArray(*m, mpath, 6, 6);
        double v[6];
        for (std::size_t i = 0; i < 6; ++i) {
            v[i] = readNumber((*m)[i], child(mpath, i));
        }
        p.matrix = Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    } else {
        // fmod is exact and keeps huge turns finite for compose.
        p.matrix = Matrix::compose(o.number("x", 0), o.number("y", 0),
                                   std::fmod(o.number("rotation", 0), 360.0), o.number("scaleX", 1),
                                   o.number("scaleY", 1));
    }
    p.alpha = o.unit("alpha", 1);
    p.visible = o.boolean("visible", true);
    p.mouseEnabled = o.boolean("mouseEnabled", true);
    p.mouseChildren = o.boolean("mouseChildren", true);
    // Both keys set the same field, so one of them would be lost without notice.
    if (o.has("tint") && o.has("colorTransform")) {
        fail(o.at("colorTransform"), "not allowed together with \"tint\"");
    }
    if (const json* t = o.find("tint")) {
        p.color = ColorTransform::tint(readColor(*t, o.at("tint")));
    } else if (const json* c = o.find("colorTransform")) {
        p.color = readColorTransform(*c, o.at("colorTransform"));
    }
    return p;
}

// Two placements of one instance name on the same frame would make lookup by name ambiguous.
void checkInstanceNames(const SymbolData& s, const std::string& path) {
    // The views point into the names in s.children, which stays unchanged while they are in use.
    // Unnamed placements are skipped and may overlap freely.
    std::vector<std::pair<std::string_view, std::size_t>> named;  // name, child index
    for (std::size_t i = 0; i < s.children.size(); ++i) {
        if (!s.children[i].name.empty()) {
            named.emplace_back(s.children[i].name, i);
        }
    }
    // Sorting by name, then first frame, then index brings placements of one name together in the
    // order they start. One pass over neighbours then replaces a comparison of every pair, and the
    // index settles which of two equal starts is reported.
    auto first = [&](std::size_t i) { return s.children[i].frames.first; };
    std::sort(named.begin(), named.end(), [&](const auto& l, const auto& r) {
        return l.first != r.first
                   ? l.first < r.first
                   : std::pair(first(l.second), l.second) < std::pair(first(r.second), r.second);
    });
    for (std::size_t k = 1, reach = 0; k < named.size(); ++k) {
        if (named[k].first != named[k - 1].first) {
            reach = k;
            continue;
        }
        // `reach`: the earlier placement of this name that lasts longest.
        const Placement& before = s.children[named[reach].second];
        const Placement& now = s.children[named[k].second];
        // Both ends of a span are included, so 1..5 followed by 6..9 passes, while 1..5 followed
        // by 5..9 is refused for frame 5.
        if (now.frames.first <= before.frames.last) {
            fail(child(child(path, "children"), named[k].second),
                 "instance name " + inQuotes(now.name) + " is already placed on frame " +
                     std::to_string(now.frames.first) + " (children/" +
                     std::to_string(named[reach].second) + ")");
        }
        if (now.frames.last > before.frames.last) {
            reach = k;
        }
    }
}

// The frame count has to be read before the labels, stops, layers and placements, because each of
// them is checked against it.
SymbolData readSymbol(const json& j, const std::string& path, const std::string& name,
                      int version) {
    Object o(j, path, {"className", "frameCount", "labels", "stops", "shapes", "children"});
    SymbolData s;
    s.name = name;
    if (const json* c = o.find("className")) {
        s.className = readName(*c, o.at("className"));
    }
    if (const json* f = o.find("frameCount")) {
        long long n = readInteger(*f, o.at("frameCount"));
        if (n < 1 || n > kMaxFrames) {
            fail(o.at("frameCount"), "must be between 1 and " + std::to_string(kMaxFrames));
        }
        s.frameCount = static_cast<int>(n);
    }
    auto frameIn = [&](const json& v, const std::string& p) {
        long long f = readInteger(v, p);
        if (f < 1 || f > s.frameCount) {
            fail(p, "frame " + std::to_string(f) + " is not within 1.." +
                        std::to_string(s.frameCount));
        }
        return static_cast<int>(f);
    };
    if (const json* l = o.find("labels")) {
        readObject(*l, o.at("labels"));
        for (const auto& [label, frame] : l->items()) {
            std::string lpath = child(o.at("labels"), label);
            if (label.empty()) {
                fail(lpath, "a label must not be empty");
            }
            // No label can be there already, since repeated keys were refused while the text was
            // parsed.
            s.labels.emplace(label, frameIn(frame, lpath));
        }
    }
    if (const json* st = o.find("stops")) {
        std::string spath = o.at("stops");
        readArray(*st, spath);
        for (std::size_t i = 0; i < st->size(); ++i) {
            int f = frameIn((*st)[i], child(spath, i));
            if (std::find(s.stops.begin(), s.stops.end(), f) != s.stops.end()) {
                fail(child(spath, i), "frame " + std::to_string(f) + " is listed twice");
            }
            s.stops.push_back(f);
        }
    }
    if (const json* sh = o.find("shapes")) {
        std::string lpath = o.at("shapes");
        readArray(*sh, lpath);
        for (std::size_t i = 0; i < sh->size(); ++i) {
            Object layer((*sh)[i], child(lpath, i), {"frames", "items"});
            ShapeLayer out;
            out.frames = readSpan(layer, s.frameCount);
            const json& items = readArray(layer.require("items"), layer.at("items"));
            out.shapes.reserve(items.size());
            for (std::size_t k = 0; k < items.size(); ++k) {
                out.shapes.push_back(readShape(items[k], child(layer.at("items"), k)));
            }
            s.shapes.push_back(std::move(out));
        }
    }
    if (const json* ch = o.find("children")) {
        std::string cpath = o.at("children");
        readArray(*ch, cpath);
        s.children.reserve(ch->size());
        for (std::size_t i = 0; i < ch->size(); ++i) {
            s.children.push_back(readPlacement((*ch)[i], child(cpath, i), s.frameCount, version));
        }
    }
    // Runs last because it compares the spans of all placements with each other.
    checkInstanceNames(s, path);
    return s;
}

// What one instance of a symbol makes and draws on its busiest frame, itself and its children
// included (each figure's own busiest frame).
struct InstanceCost {
    // Starts at 1 for the instance itself, so a symbol without children costs one clip.
    double clips = 1;
    double shapes = 0;
    double points = 0;

    InstanceCost& operator+=(const InstanceCost& o) {
        clips += o.clips;
        shapes += o.shapes;
        points += o.points;
        return *this;
    }
    // Lets a span that ends be added to the running sum like one that starts.
    InstanceCost operator-() const { return {-clips, -shapes, -points}; }
    // Raises each figure on its own, so the result can mix frames: 5 clips on one frame and 9
    // shapes on another give 5 and 9.
    void takeMax(const InstanceCost& o) {
        clips = std::max(clips, o.clips);
        shapes = std::max(shapes, o.shapes);
        points = std::max(points, o.points);
    }
};

InstanceCost layerCost(const ShapeLayer& layer) {
    // A layer makes no clip, so the default of 1 is replaced by 0.
    InstanceCost cost{0, static_cast<double>(layer.shapes.size()), 0};
    for (const Shape& shape : layer.shapes) {
        cost.points += static_cast<double>(shape.points.size());
        for (const PathCommand& command : shape.path) {
            // A curve adds its control point and its end point. The path M, L, Q, Z therefore
            // counts 1 + 1 + 2 + 0 = 4 points.
            cost.points += command.op == PathCommand::Op::QuadTo  ? 2
                           : command.op == PathCommand::Op::Close ? 0
                                                                  : 1;
        }
    }
    return cost;
}

// The busiest frame of a symbol whose children cost what `childCost` says: what its layers and
// children on each frame add up to, swept over the frames where a span starts or ends.
template <class ChildCost>
InstanceCost frameCost(const SymbolData& s, ChildCost childCost) {
    // Three shapes on frames 1..5 and four on 4..8 become +3 at 1, +4 at 4, -3 at 6 and -4 at 9.
    // The running sum goes 3, 7, 4, 0, so the busiest frame draws 7. The work depends on the
    // number of spans and not on the number of frames.
    std::vector<std::pair<int, InstanceCost>> changes;  // frame, what starts or (negative) ends
    auto add = [&](FrameSpan span, const InstanceCost& cost) {
        // Clipped to the timeline; a span that lies wholly outside it adds nothing.
        const int first = std::max(span.first, 1);
        const int last = std::min(span.last, s.frameCount);
        if (first <= last) {
            changes.emplace_back(first, cost);
            // The last frame is part of the span, so its cost goes away on the frame after it.
            changes.emplace_back(last + 1, -cost);
        }
    };
    for (const ShapeLayer& layer : s.shapes) {
        add(layer.frames, layerCost(layer));
    }
    for (const Placement& p : s.children) {
        // A text field is one clip without shapes. For a symbol, the cost of its own busiest frame
        // is used, whichever frame of the parent it is placed on.
        add(p.frames, p.text ? InstanceCost{1, 0, 0} : childCost(p.symbol));
    }
    std::sort(changes.begin(), changes.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
    // Begins with the default cost of one clip, which is the instance itself; layers and children
    // come on top.
    InstanceCost now;
    InstanceCost busiest;
    for (std::size_t i = 0; i < changes.size();) {
        const int frame = changes[i].first;
        // All changes of one frame are summed before the maximum is taken. A child that ends just
        // before another starts is thus not counted together with it, whatever order the sort gave
        // them.
        for (; i < changes.size() && changes[i].first == frame; ++i) {
            now += changes[i].second;
        }
        // Changes on the frame after the last one are ends of spans and lie outside the timeline.
        if (frame <= s.frameCount) {
            busiest.takeMax(now);
        }
    }
    return busiest;
}

// Every placed symbol exists, no symbol places itself (directly or through others: making one
// would never end), and one instance of any symbol stays the size of a screen and draws a
// bounded amount on each frame.
void checkReferences(const ModuleData& m) {
    // Comes before the walk, which looks up placed symbols with at() and relies on their being
    // there.
    for (const auto& [name, s] : m.symbols) {
        for (std::size_t i = 0; i < s.children.size(); ++i) {
            const Placement& p = s.children[i];
            if (p.text || m.symbols.count(p.symbol) != 0) {
                continue;
            }
            fail(child(child(child(child("", "symbols"), name), "children"), i) + "/symbol",
                 "unknown symbol " + inQuotes(p.symbol));
        }
    }
    // Iterative depth-first walk; a symbol met again while still on the path is a cycle.
    enum class Mark { None, Open, Done };
    // The keys are views of strings inside the module, which does not change here. A symbol met
    // for the first time gets None, the zero value of the enumeration.
    std::map<std::string_view, Mark> mark;
    std::map<std::string_view, InstanceCost> cost;
    // Each symbol serves as a start in its turn, since some may not be placed by any other.
    for (const auto& [start, unused] : m.symbols) {
        (void)unused;
        if (mark[start] != Mark::None) {
            continue;
        }
        struct Step {
            const SymbolData* symbol;
            // The child to look at when the walk comes back to this symbol.
            std::size_t next;
        };
        std::vector<Step> stack{{&m.symbols.at(start), 0}};
        mark[start] = Mark::Open;
        while (!stack.empty()) {
            // This reference ends with the pop_back or push_back below, so nothing may use it
            // after either of them.
            Step& top = stack.back();
            const auto& children = top.symbol->children;
            // All children are finished at this point and their costs are known, so the symbol's
            // own cost can be summed. A symbol that places another twice doubles its cost, and a
            // chain of such symbols doubles it at every level.
            if (top.next == children.size()) {
                const InstanceCost total =
                    frameCost(*top.symbol, [&](const std::string& symbol) { return cost[symbol]; });
                // Capped so that deep sharing cannot overflow; any cap above a limit still fails.
                cost[top.symbol->name] = {std::min(total.clips, 2 * kMaxInstances),
                                          std::min(total.shapes, 2 * kMaxShapes),
                                          std::min(total.points, 2 * kMaxPathPoints)};
                mark[top.symbol->name] = Mark::Done;
                stack.pop_back();
                continue;
            }
            std::size_t index = top.next++;
            const Placement& p = children[index];
            if (p.text) {
                continue;
            }
            Mark& state = mark[p.symbol];
            if (state == Mark::Open) {
                fail(
                    child(child(child(child("", "symbols"), top.symbol->name), "children"), index) +
                        "/symbol",
                    "symbol " + inQuotes(p.symbol) + " would contain itself");
            }
            // A finished symbol is not walked again; its stored cost serves every later placement.
            // Each placement is therefore looked at once, however often its symbol is shared.
            if (state == Mark::None) {
                state = Mark::Open;
                stack.push_back({&m.symbols.at(p.symbol), 0});
            }
        }
    }
    // Code may make an instance of any symbol, not only of the root.
    for (const auto& [name, c] : cost) {
        // The costs are kept in name order, so the first symbol by name that breaks a limit is the
        // one reported.
        const std::string path = child(child("", "symbols"), name);
        if (c.clips > kMaxInstances) {
            fail(path, "one instance would make more than " +
                           std::to_string(static_cast<long>(kMaxInstances)) + " clips");
        }
        if (c.shapes > kMaxShapes) {
            fail(path, "one instance would draw more than " +
                           std::to_string(static_cast<long>(kMaxShapes)) + " shapes");
        }
        if (c.points > kMaxPathPoints) {
            fail(path, "one instance would draw more than " +
                           std::to_string(static_cast<long>(kMaxPathPoints)) + " path points");
        }
    }
}

ModuleData readModule(const json& doc) {
    Object o(doc, "", {"format", "version", "root", "stage", "symbols", "sounds"});
    // Checked before the version and the content, so that a JSON file of another kind is told
    // apart by its tag.
    const std::string& tag = readString(o.require("format"), "/format");
    if (tag != kFormatTag) {
        fail("/format", "expected " + inQuotes(kFormatTag) + ", got " + inQuotes(tag));
    }
    ModuleData m;
    const json& version = o.require("version");
    // The version must be written as an integer: 2.0 is a floating number to nlohmann and is
    // refused.
    if (!version.is_number_integer() ||
        version.get<json::number_integer_t>() < kOldestModuleFormatVersion ||
        version.get<json::number_integer_t>() > kModuleFormatVersion) {
        fail("/version", "unsupported version " + version.dump() + " (this build reads versions " +
                             std::to_string(kOldestModuleFormatVersion) + " to " +
                             std::to_string(kModuleFormatVersion) + ")");
    }
    // The file's own version still decides which placement keys are accepted, though the data is
    // marked with the current one.
    const int fileVersion = static_cast<int>(version.get<json::number_integer_t>());
    m.version = kModuleFormatVersion;  // an older file reads as the same data in this version
    m.root = readName(o.require("root"), "/root");
    // Without the key m.stage stays unset, which differs from a stage made of defaults;
    // writeModule keeps the two apart.
    if (const json* st = o.find("stage")) {
        Object so(*st, "/stage", {"width", "height", "frameRate", "background"});
        StageInfo info;
        // Reads an integer of at least 1, with the default of StageInfo when the key is absent.
        auto positive = [&](std::string_view key, int fallback) {
            const json* v = so.find(key);
            if (v == nullptr) {
                return fallback;
            }
            long long n = readInteger(*v, so.at(key));
            if (n < 1) {
                fail(so.at(key), "must be positive");
            }
            return static_cast<int>(n);
        };
        info.width = positive("width", info.width);
        info.height = positive("height", info.height);
        info.frameRate = so.number("frameRate", info.frameRate);
        if (info.frameRate <= 0) {
            fail("/stage/frameRate", "must be positive");
        }
        info.background = so.color("background", info.background);
        m.stage = info;
    }
    if (const json* snd = o.find("sounds")) {
        readObject(*snd, "/sounds");
        for (const auto& [name, file] : snd->items()) {
            std::string spath = child("/sounds", name);
            if (name.empty()) {
                fail(spath, "a sound name must not be empty");
            }
            // Only the text is checked here; whether such a sound file exists is not looked at.
            m.sounds.emplace(name, readName(file, spath));
        }
    }
    const json& symbols = o.require("symbols");
    readObject(symbols, "/symbols");
    for (const auto& [name, body] : symbols.items()) {
        std::string spath = child("/symbols", name);
        if (name.empty()) {
            fail(spath, "a symbol name must not be empty");
        }
        m.symbols.emplace(name, readSymbol(body, spath, name, fileVersion));
    }
    // The root is a name like any other until the symbols have been read, so it can be checked no
    // earlier.
    if (m.symbols.count(m.root) == 0) {
        fail("/root", "no symbol " + inQuotes(m.root) + " in /symbols");
    }
    checkReferences(m);
    return m;
}

// ---- writing ----------------------------------------------------------------------------------

using ojson = nlohmann::ordered_json;

// Integral values are written without a fraction; they read back as the same double.
ojson num(double v) {
    // Integers below 9e15 in size are exact in a double and fit the cast, so 3.0 is written as 3.
    // Negative zero stays a double, because the integer 0 would lose its sign.
    if (v == std::trunc(v) && std::fabs(v) < 9e15 && !(v == 0 && std::signbit(v))) {
        return static_cast<std::int64_t>(v);
    }
    return v;  // nlohmann writes the shortest text that reads back exactly
}

std::string colorText(Rgb c) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s = "#000000";
    // Fills from the right: i = 0 puts the lowest four bits at index 6 and i = 5 the highest at
    // index 1. Leading zeros stay, so 0xff gives "#0000ff".
    for (int i = 0; i < 6; ++i) {
        s[static_cast<std::size_t>(6 - i)] = kHex[(c >> (4 * i)) & 0xF];
    }
    return s;
}

ojson boxJson(const Rect& r) {
    // The braces become an array. nlohmann would make an object of them if each element were a
    // pair that starts with a string.
    return {num(r.x), num(r.y), num(r.width), num(r.height)};
}

void putSpan(ojson& o, const FrameSpan& span, int frameCount) {
    // readSpan gives the whole timeline for an absent key, so nothing needs to be written. The
    // count must be that of the symbol which holds the span.
    if (span.first == 1 && span.last == frameCount) {
        return;
    }
    if (span.first == span.last) {
        o["frames"] = span.first;
    } else {
        o["frames"] = {span.first, span.last};
    }
}

ojson shapeJson(const Shape& s) {
    // An ordered object keeps its keys in the order they are set below, which is the order in the
    // file.
    ojson o = ojson::object();
    switch (s.kind) {
        case Shape::Kind::Rectangle:
            o["rect"] = boxJson(s.box);
            if (s.cornerRadius != 0) {
                o["radius"] = num(s.cornerRadius);
            }
            break;
        case Shape::Kind::Ellipse:
            o["ellipse"] = boxJson(s.box);
            break;
        case Shape::Kind::Polygon: {
            ojson pts = ojson::array();
            for (const Point& p : s.points) {
                pts.push_back({num(p.x), num(p.y)});
            }
            o["polygon"] = std::move(pts);
            break;
        }
        case Shape::Kind::Path: {
            ojson cmds = ojson::array();
            for (const PathCommand& c : s.path) {
                switch (c.op) {
                    case PathCommand::Op::MoveTo:
                        cmds.push_back({"M", num(c.to.x), num(c.to.y)});
                        break;
                    case PathCommand::Op::LineTo:
                        cmds.push_back({"L", num(c.to.x), num(c.to.y)});
                        break;
                    case PathCommand::Op::QuadTo:
                        cmds.push_back(
                            {"Q", num(c.control.x), num(c.control.y), num(c.to.x), num(c.to.y)});
                        break;
                    case PathCommand::Op::Close:
                        // Built with array() because braces around a single value can be taken as
                        // the value itself, and the reader expects an array.
                        cmds.push_back(ojson::array({"Z"}));
                        break;
                }
            }
            o["path"] = std::move(cmds);
            break;
        }
    }
    // Asks whether a fill is set and not for its value: a black fill has to be written, or it
    // would read back as no fill.
    if (s.fill) {
        o["fill"] = colorText(*s.fill);
    }
    if (s.fillAlpha != 1) {
        o["fillAlpha"] = num(s.fillAlpha);
    }
    if (s.strokeWidth != 0) {
        o["stroke"] = num(s.strokeWidth);
    }
    if (s.strokeColor != 0) {
        o["strokeColor"] = colorText(s.strokeColor);
    }
    if (s.strokeAlpha != 1) {
        o["strokeAlpha"] = num(s.strokeAlpha);
    }
    return o;
}

ojson textJson(const TextField& t) {
    // A fresh field supplies the defaults, so the writer follows them when they change, as
    // readText does.
    const TextField defaults;
    ojson o = ojson::object();
    // Written even when empty, unlike the keys below.
    o["text"] = t.text;
    if (t.size != defaults.size) {
        o["size"] = num(t.size);
    }
    if (t.color != defaults.color) {
        o["color"] = colorText(t.color);
    }
    if (t.align != defaults.align) {
        o["align"] = t.align == TextAlign::Center  ? "center"
                     : t.align == TextAlign::Right ? "right"
                                                   : "left";
    }
    if (t.bold != defaults.bold) {
        o["bold"] = t.bold;
    }
    if (!(t.box == defaults.box)) {
        o["box"] = boxJson(t.box);
    }
    return o;
}

// The transform as x, y, rotation and scales when those give back exactly the same matrix,
// else as the matrix itself.
void putTransform(ojson& o, const Matrix& m) {
    // The default matrix is expressed by leaving out every transform key.
    if (m == Matrix{}) {
        return;
    }
    // Keys are set after the composed matrix has proved equal in every element, so a failed try
    // leaves the object untouched and the next one can follow. A position or rotation of 0 and a
    // scale of 1 are left out, as readPlacement assumes them.
    auto tryParts = [&](double rotation, double sx, double sy) {
        if (!std::isfinite(rotation) || !std::isfinite(sx) || !std::isfinite(sy) ||
            !(Matrix::compose(m.tx, m.ty, rotation, sx, sy) == m)) {
            return false;
        }
        if (m.tx != 0) {
            o["x"] = num(m.tx);
        }
        if (m.ty != 0) {
            o["y"] = num(m.ty);
        }
        if (rotation != 0) {
            o["rotation"] = num(rotation);
        }
        if (sx != 1) {
            o["scaleX"] = num(sx);
        }
        if (sy != 1) {
            o["scaleY"] = num(sy);
        }
        return true;
    };
    // Tries no rotation first, with the signed diagonal as scales. A mirror in x is then written
    // as scaleX -1 and not as a half turn with scaleY -1.
    if (tryParts(0, m.a, m.d)) {
        return;
    }
    double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    // A mirrored matrix gets its sign on the y scale, the same choice as in Clip::setMatrix.
    if (m.a * m.d - m.b * m.c < 0) {
        sy = -sy;
    }
    double rotation = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
    // The computed angle can miss a round one by a tiny error, so the angle rounded to six
    // decimals is tried first. The unrounded angle is the second try.
    double rounded = std::round(rotation * 1e6) / 1e6;
    if (tryParts(rounded, sx, sy) || tryParts(rotation, sx, sy)) {
        return;
    }
    // Reached by a skewed matrix, and by one whose parts do not compose back to exactly the same
    // numbers.
    o["matrix"] = {num(m.a), num(m.b), num(m.c), num(m.d), num(m.tx), num(m.ty)};
}

ojson placementJson(const Placement& p, int frameCount) {
    ojson o = ojson::object();
    if (!p.name.empty()) {
        o["name"] = p.name;
    }
    if (p.text) {
        o["text"] = textJson(*p.text);
    } else {
        o["symbol"] = p.symbol;
    }
    // The count belongs to the symbol that holds this placement, the same one that readPlacement
    // is given.
    putSpan(o, p.frames, frameCount);
    putTransform(o, p.matrix);
    if (p.alpha != 1) {
        o["alpha"] = num(p.alpha);
    }
    if (!p.visible) {
        o["visible"] = false;
    }
    if (!p.mouseEnabled) {
        o["mouseEnabled"] = false;
    }
    if (!p.mouseChildren) {
        o["mouseChildren"] = false;
    }
    if (p.color) {
        const ColorTransform& c = *p.color;
        // The range test keeps each offset within one byte before it is cast. The cast drops a
        // fraction, and the comparison below then fails, so an offset of 12.5 is written in full
        // instead of being rounded.
        bool flat = c.redOffset >= 0 && c.redOffset <= 255 && c.greenOffset >= 0 &&
                    c.greenOffset <= 255 && c.blueOffset >= 0 && c.blueOffset <= 255;
        Rgb rgb = flat ? (static_cast<Rgb>(c.redOffset) << 16) |
                             (static_cast<Rgb>(c.greenOffset) << 8) | static_cast<Rgb>(c.blueOffset)
                       : 0;
        // The short form is used when tint would build exactly this transform, alpha parts
        // included.
        if (flat && ColorTransform::tint(rgb) == c) {
            o["tint"] = colorText(rgb);
        } else {
            ojson ct = ojson::object();
            if (c.redMultiplier != 1 || c.greenMultiplier != 1 || c.blueMultiplier != 1 ||
                c.alphaMultiplier != 1) {
                ct["multiplier"] = {num(c.redMultiplier), num(c.greenMultiplier),
                                    num(c.blueMultiplier), num(c.alphaMultiplier)};
            }
            if (c.redOffset != 0 || c.greenOffset != 0 || c.blueOffset != 0 || c.alphaOffset != 0) {
                ct["offset"] = {num(c.redOffset), num(c.greenOffset), num(c.blueOffset),
                                num(c.alphaOffset)};
            }
            // An identity colour that was set becomes an empty object, which reads back as a set
            // colour and not as none.
            o["colorTransform"] = std::move(ct);
        }
    }
    return o;
}

// The symbol's name is not part of the object; writeModule uses it as the key.
ojson symbolJson(const SymbolData& s) {
    ojson o = ojson::object();
    if (!s.className.empty()) {
        o["className"] = s.className;
    }
    if (s.frameCount != 1) {
        o["frameCount"] = s.frameCount;
    }
    if (!s.labels.empty()) {
        ojson labels = ojson::object();
        for (const auto& [label, frame] : s.labels) {
            labels[label] = frame;
        }
        o["labels"] = std::move(labels);
    }
    if (!s.stops.empty()) {
        o["stops"] = s.stops;
    }
    if (!s.shapes.empty()) {
        ojson layers = ojson::array();
        for (const ShapeLayer& layer : s.shapes) {
            ojson l = ojson::object();
            // Layer spans are shortened against the symbol's own frame count, the one readSymbol
            // checks them with.
            putSpan(l, layer.frames, s.frameCount);
            ojson items = ojson::array();
            for (const Shape& shape : layer.shapes) {
                items.push_back(shapeJson(shape));
            }
            l["items"] = std::move(items);
            layers.push_back(std::move(l));
        }
        o["shapes"] = std::move(layers);
    }
    if (!s.children.empty()) {
        ojson children = ojson::array();
        for (const Placement& p : s.children) {
            children.push_back(placementJson(p, s.frameCount));
        }
        o["children"] = std::move(children);
    }
    return o;
}

std::string scalarText(const ojson& j) {
    // Compact output without escaping non-ASCII text. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    return j.dump(-1, ' ', false, ojson::error_handler_t::replace);
}

// One line, with a space after each comma and colon.
void emitInline(const ojson& j, std::string& out) {
    if (!j.is_structured()) {
        out += scalarText(j);
        return;
    }
    out += j.is_object() ? '{' : '[';
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it != j.begin()) {
            out += ", ";
        }
        if (j.is_object()) {
            // Keys pass through the same function as values, which quotes and escapes them.
            out += scalarText(it.key()) + ": ";
        }
        emitInline(it.value(), out);
    }
    out += j.is_object() ? '}' : ']';
}

// The length of emitInline(j), or a value above `budget` once it is certain to exceed it.
std::size_t inlineLength(const ojson& j, std::size_t budget) {
    if (!j.is_structured()) {
        return scalarText(j).size();
    }
    // Counts the two brackets, then 2 for each separator and 2 for the colon and space after a
    // key: [1, 2] gives 2 + 1 + 2 + 1 = 6. It must be changed together with emitInline.
    std::size_t length = 2;
    // Stopping above the budget matters because emit asks again at each level; a large tree would
    // otherwise be measured in full each time.
    for (auto it = j.begin(); it != j.end() && length <= budget; ++it) {
        length += it == j.begin() ? 0 : 2;
        if (j.is_object()) {
            length += scalarText(it.key()).size() + 2;
        }
        // Passes on what is left of the budget. The min holds it at 0, where an unsigned
        // subtraction would wrap to a huge number.
        length += inlineLength(it.value(), budget - std::min(budget, length));
    }
    return length;
}

// Pretty printing that keeps small values on one line: a shape, a span or a short placement
// reads as one line instead of a column of numbers.
void emit(const ojson& j, std::size_t indent, std::string& out) {
    constexpr std::size_t kWidth = 100;
    // An indent beyond the width leaves a budget of 0. A key before the value and a comma after it
    // are not counted, so a line can run a little past the width.
    const std::size_t budget = kWidth - std::min(kWidth, indent);
    // Scalars and empty containers cannot be split and go on one line whatever their length.
    if (!j.is_structured() || j.empty() || inlineLength(j, budget) <= budget) {
        emitInline(j, out);
        return;
    }
    const std::string pad(indent + 2, ' ');
    out += j.is_object() ? "{\n" : "[\n";
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it != j.begin()) {
            out += ",\n";
        }
        out += pad;
        if (j.is_object()) {
            out += scalarText(it.key()) + ": ";
        }
        emit(it.value(), indent + 2, out);
    }
    // Ends without a newline, so the caller can put a comma after it; writeModule adds the last
    // one.
    out += "\n" + std::string(indent, ' ') + (j.is_object() ? "}" : "]");
}

}  // namespace

// Makes text fit for a message: control bytes and malformed UTF-8 become \xNN, well-formed
// characters pass unchanged. A newline therefore shows as \x0a and cannot break the message into
// lines.
std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&out](unsigned char byte) {
        constexpr const char* kHex = "0123456789abcdef";
        out += "\\x";
        // The high four bits come first, so the byte 0x1b is written as 1b.
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) {
                escape(lead);
            } else {
                out += static_cast<char>(lead);
            }
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte (which rules out overlong
        // forms, surrogates and code points past U+10FFFF); 0: not a lead byte.
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        // The bytes 0xED 0xA0 would begin a surrogate, so after 0xED the second byte may go up to
        // 0x9F only. 0xE0 0x80 would begin an overlong form, so after 0xE0 it starts at 0xA0.
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        // A sequence cut off by the end of the text is ruled out here, before the loop reads its
        // bytes.
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            wellFormed = k == 1 ? byte >= low && byte <= high : byte >= 0x80 && byte <= 0xBF;
        }
        if (wellFormed) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Escapes one byte and goes on with the next, so a good character after a broken one
            // is kept: the bytes C3 41 give \xc3A.
            escape(lead);
            ++i;
        }
    }
    return out;
}

// The pointer refers into this module and is good as long as the module is; null means that there
// is no such symbol.
const SymbolData* ModuleData::findSymbol(std::string_view name) const {
    auto it = symbols.find(std::string(name));
    return it == symbols.end() ? nullptr : &it->second;
}

namespace {
// Gives either a module or an error text. The module is assigned as the last step, so a failure on
// the way leaves it empty.
ModuleParseResult parseText(std::string_view text) {
    ModuleParseResult result;
    // Fault is not derived from std::exception and needs a handler of its own. The handler for
    // bad_alloc must stand before the one for its base class, or it would not be reached.
    try {
        if (text.size() > kMaxTextBytes) {
            result.error = tooLarge();
            return result;
        }
        DomBuilder builder(text);
        // False after a syntax error and also when a handler of the builder refused something; in
        // both cases the builder holds the message.
        if (!json::sax_parse(text.begin(), text.end(), &builder)) {
            result.error = builder.error().empty() ? "unreadable JSON" : builder.error();
            return result;
        }
        result.module = std::make_shared<const ModuleData>(readModule(builder.root()));
    } catch (const Fault& fault) {
        result.error = (fault.path.empty() ? "/" : fault.path) + ": " + fault.message;
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    } catch (const std::exception& e) {
        result.error = e.what();
    } catch (...) {
        result.error = "unreadable module";
    }
    return result;
}
}  // namespace

ModuleParseResult parseModule(std::string_view text) {
    ModuleParseResult result = parseText(text);
    // An empty error is what marks success, for this check and for callers.
    if (!result.error.empty()) {
        // The message echoes names and text of the file.
        result.error = printable(result.error);
        result.module.reset();
    }
    return result;
}

// Tells two failures apart: opened stays false when there is no readable file, while a file that
// was read but refused has opened set and the reason in parsed.error.
ModuleFile readModuleFile(const std::filesystem::path& file) {
    ModuleFile result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return result;
    }
    result.opened = true;
    // A failure to get the size is not final; the buffer below is then made one byte larger than
    // the limit and the length of the text decides.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxTextBytes) {
        result.parsed.error = tooLarge();
        return result;
    }
    // The file may grow after its size was taken: one byte over the limit is enough to know.
    std::string text(ec ? kMaxTextBytes + 1 : static_cast<std::size_t>(size) + 1, '\0');
    // Asks for more bytes than the file should have, so running into the end is normal and sets
    // eofbit and failbit.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Unlike fail(), bad() does not react to a short read; it reports a real read error.
    if (in.bad()) {
        result.opened = false;
        return result;
    }
    // Cuts the buffer to what was read. If the size was unknown and the file is too large, the
    // text is one byte over the limit and parseText refuses it.
    text.resize(static_cast<std::size_t>(in.gcount()));
    result.parsed = parseModule(text);
    return result;
}

std::string writeModule(const ModuleData& module) {
    ojson doc = ojson::object();
    doc["format"] = kFormatTag;
    // The data's own version is not used, because the writer may put out keys that an older
    // version does not know, such as "mouseChildren".
    doc["version"] = kModuleFormatVersion;
    doc["root"] = module.root;
    // A stage made of defaults is written as an empty object, so that it still reads back as a
    // stage.
    if (module.stage) {
        const StageInfo defaults;
        ojson st = ojson::object();
        if (module.stage->width != defaults.width) {
            st["width"] = module.stage->width;
        }
        if (module.stage->height != defaults.height) {
            st["height"] = module.stage->height;
        }
        if (module.stage->frameRate != defaults.frameRate) {
            st["frameRate"] = num(module.stage->frameRate);
        }
        if (module.stage->background != defaults.background) {
            st["background"] = colorText(module.stage->background);
        }
        doc["stage"] = std::move(st);
    }
    if (!module.sounds.empty()) {
        doc["sounds"] = module.sounds;
    }
    ojson symbols = ojson::object();
    for (const auto& [name, symbol] : module.symbols) {
        symbols[name] = symbolJson(symbol);
    }
    doc["symbols"] = std::move(symbols);
    std::string out;
    emit(doc, 0, out);
    out += "\n";
    return out;
}

}  // namespace rt
