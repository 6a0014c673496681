/*
 * Interprets a description line by line and collects the modules and narrations it yields. load
 * turns a file into a Script and exec walks its lines, handing block openers to block and the rest
 * to statement; block bodies, macros and includes come back into exec. Statements add pending
 * items to the innermost timeline in builders_. finishSymbol fixes their frame numbers once the
 * block has run, and finishModule writes the module out and reads it back. A symbol must be
 * finished before it is placed, and one made outside a module is copied into a module that uses
 * it.
 */
#include "artgen/generator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>

#include "script.h"

namespace artgen {

namespace {

namespace fs = std::filesystem;

// Where a line came from, for messages raised after the line has run (at a symbol's end).
struct Where {
    // Points at the name inside a loaded Script, so a Where is valid only while that Script stays
    // at its address. Generator's scripts_ is a deque, whose push_back moves no element.
    const std::string* file = nullptr;
    int line = 0;
};

[[noreturn]] void failAt(const Where& w, const std::string& message) {
    throw Error(*w.file, w.line, message);
}

// A frame span as written: the last frame may be left to the timeline's end.
struct Span {
    // Nothing written leaves whole true. @5 gives first 5 and last 5, @5..8 gives 5 and 8, and
    // @5.. gives first 5 with last empty. resolve turns an empty last into the frame count once
    // the symbol is complete.
    int first = 1;
    std::optional<int> last;
    bool whole = true;  // no span written: every frame
};

// The transform of a placed instance as written, kept so a tween can start from it.
struct Pose {
    // tween blends these numbers one by one and composes a matrix from the result, which could not
    // be done as directly from a finished matrix.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    // Exact comparison suffices for tween: blending two equal numbers adds zero, so an unchanged
    // value comes out identical.
    friend bool operator==(const Pose&, const Pose&) = default;
    rt::Matrix matrix() const { return rt::Matrix::compose(x, y, rotation, scaleX, scaleY); }
};

// The style that later shapes in the same symbol start from. Without a style line a shape is
// filled with opaque black and has stroke width 0. An empty fill means none, while a stroke is
// turned off by its width, so its colour and alpha stay stored.
struct Style {
    std::optional<rt::Rgb> fill = rt::Rgb{0};
    double fillAlpha = 1;
    double strokeWidth = 0;
    rt::Rgb strokeColor = 0;
    double strokeAlpha = 1;
};

// A shape waiting for its symbol's end. Its span may still be open, so finishSymbol resolves it
// and reports a span past the last frame at this shape's own line.
struct PendingShape {
    rt::Shape shape;
    Span span;
    Where where;
};

// A placed clip or text field waiting for finishSymbol. For a clip, pose repeats what the
// placement's matrix and alpha hold, so a change to one must be made to the other. A text field
// keeps a default pose, as its position lies in the text box.
struct PendingChild {
    rt::Placement placement;
    Span span;
    Pose pose;
    Where where;
};

// Collects one timeline while its block runs; a module's main timeline uses the same type under
// the name root. labels and labelWheres run in parallel, as do stops and stopWheres, so an entry
// added to one needs its partner at the same index.
struct SymbolBuilder {
    std::string name;
    std::string className;
    std::optional<int> frames;
    Where framesWhere;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<Where> labelWheres;
    std::vector<int> stops;
    std::vector<Where> stopWheres;
    std::vector<PendingShape> shapes;
    std::vector<PendingChild> children;
    Style style;
    Where where;
};

// Symbols that can be placed, keyed by name. There is one for symbols defined outside modules and
// one in the module being built. derived remembers which text override made which symbol, so that
// equal overrides reuse it.
struct Library {
    std::map<std::string, rt::SymbolData> symbols;
    std::map<std::string, std::string> derived;  // override key -> derived symbol name
};

// Exists from the module line to the end of its block. The main timeline is not stored here: it is
// the first entry of builders_, and finishModule joins the two.
struct ModuleBuilder {
    std::string path;
    Where where;
    std::optional<rt::StageInfo> stage;
    std::map<std::string, std::string> sounds;
    Library library;
};

// Holds no text, just the lines from begin up to but not including end in the script that defined
// it. They are run again on each use, so the script must stay in place for the whole run.
struct Macro {
    const Script* script = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<std::string> params;
};

const std::map<std::string, rt::Rgb>& namedColors() {
    static const std::map<std::string, rt::Rgb> colors{
        {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xE53935},    {"green", 0x43A047},
        {"blue", 0x1E88E5},  {"yellow", 0xFDD835}, {"orange", 0xFB8C00}, {"purple", 0x8E24AA},
        {"pink", 0xF06292},  {"gray", 0x9E9E9E},   {"grey", 0x9E9E9E},   {"brown", 0x795548},
        {"sky", 0x81D4FA},   {"navy", 0x1A237E},   {"teal", 0x00897B},   {"lime", 0xC0CA33},
        {"gold", 0xFFC107},  {"cream", 0xFFF8E1},  {"silver", 0xCFD8DC}, {"cyan", 0x00ACC1},
    };
    return colors;
}

// Accepts s only when stod consumes the whole of it: 12px fails because two of its four characters
// are used. Text that is no number or is out of range makes stod throw, which becomes nullopt, and
// inf and nan are refused as not finite.
std::optional<double> parseNumber(const std::string& s) {
    if (s.empty()) {
        return std::nullopt;
    }
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(s, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used != s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Refuses an empty path, a leading slash, a backslash and a part that is . or .. on its own. Whole
// parts are compared, so img/../a.mp3 is refused while img/a..b.mp3 passes.
bool safeRelativePath(const std::string& p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos) {
        return false;
    }
    for (const auto& part : fs::path(p)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

// The arguments of one statement, after substitution, read front to back.
class Args {
  public:
    // Takes tokens that are substituted already and copies the position, so messages still name
    // this line after where_ has moved on.
    Args(std::vector<Token> tokens, std::string keyword, const Where& where)
        : tokens_(std::move(tokens)), keyword_(std::move(keyword)), where_(where) {}

    [[noreturn]] void fail(const std::string& message) const { failAt(where_, message); }
    bool done() const { return pos_ >= tokens_.size(); }
    const Token& peek() const { return tokens_[pos_]; }
    // A quoted token does not match, so a string whose text happens to be at or hidden is not
    // taken for an option.
    bool peekIs(std::string_view word) const {
        return !done() && !peek().quoted && peek().text == word;
    }
    bool peekNumber() const { return !done() && !peek().quoted && parseNumber(peek().text); }
    bool peekSpan() const { return !done() && !peek().quoted && peek().text.starts_with('@'); }

    // Consumes one token. The reference points into tokens_, which does not change after
    // construction, so it stays valid as long as this object. what completes the message when the
    // line is too short.
    const Token& token(const std::string& what) {
        if (done()) {
            fail("'" + keyword_ + "' needs " + what);
        }
        return tokens_[pos_++];
    }
    std::string word(const std::string& what) { return token(what).text; }
    double number(const std::string& what) {
        const Token& t = token(what);
        auto v = parseNumber(t.text);
        if (!v) {
            fail("expected a number for " + what + ", got '" + t.text + "'");
        }
        return *v;
    }
    // Accepts whole values from min to 1000000, so 3.0 counts as 3 and 2.5 fails. The upper limit
    // also keeps the cast to int in range.
    int integer(const std::string& what, int min) {
        double v = number(what);
        if (v != std::floor(v) || v < min || v > 1e6) {
            fail("expected a whole number of at least " + std::to_string(min) + " for " + what +
                 ", got '" + formatNumber(v) + "'");
        }
        return static_cast<int>(v);
    }
    // "#rgb", "#rrggbb" or a colour name, with an optional "/alpha".
    std::pair<rt::Rgb, double> color(const std::string& what) {
        std::string t = word(what);
        double alpha = 1;
        // The alpha is cut off before the colour is looked up, so it works with names and hex
        // alike: red/0.5 is red with alpha 0.5.
        if (auto slash = t.find('/'); slash != std::string::npos) {
            auto a = parseNumber(t.substr(slash + 1));
            if (!a || *a < 0 || *a > 1) {
                fail("bad alpha in colour '" + t + "' (0 to 1)");
            }
            alpha = *a;
            t = t.substr(0, slash);
        }
        if (auto it = namedColors().find(t); it != namedColors().end()) {
            return {it->second, alpha};
        }
        if (t.size() == 4 || t.size() == 7) {
            if (t[0] == '#' && std::all_of(t.begin() + 1, t.end(), [](char c) {
                    return std::isxdigit(static_cast<unsigned char>(c));
                })) {
                std::string hex = t.substr(1);
                // Short digits are doubled, so #f80 becomes ff8800.
                if (hex.size() == 3) {
                    hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
                }
                return {static_cast<rt::Rgb>(std::stoul(hex, nullptr, 16)), alpha};
            }
        }
        fail("bad colour '" + t + "' for " + what + " (#rgb, #rrggbb or a colour name)");
    }
    // Splits at the first comma, and both halves must be complete numbers. 10,20 gives x 10 and y
    // 20; 10,20,30 fails because its second half is 20,30.
    rt::Point point(const std::string& what) {
        std::string t = word(what);
        auto comma = t.find(',');
        auto x = comma == std::string::npos ? std::nullopt : parseNumber(t.substr(0, comma));
        auto y = comma == std::string::npos ? std::nullopt : parseNumber(t.substr(comma + 1));
        if (!x || !y) {
            fail("expected a point X,Y for " + what + ", got '" + t + "'");
        }
        return {*x, *y};
    }
    Span span() {
        std::string t = word("a frame span");
        std::smatch m;
        static const std::regex re(R"(@(\d+)(\.\.(\d*))?)");
        if (!std::regex_match(t, m, re)) {
            fail("bad frame span '" + t + "' (@F, @F..L or @F..)");
        }
        Span s;
        s.whole = false;
        s.first = std::stoi(m[1]);
        if (!m[2].matched) {
            s.last = s.first;
        } else if (m[3].length() > 0) {
            s.last = std::stoi(m[3]);
        }
        if (s.first < 1 || (s.last && *s.last < s.first)) {
            fail("bad frame span '" + t + "'");
        }
        return s;
    }
    // For statements with a fixed argument list: a leftover word is reported instead of being
    // ignored.
    void finish() const {
        if (!done()) {
            fail("unexpected '" + peek().text + "' in '" + keyword_ + "'");
        }
    }
    void unknownOption() const {
        fail("unknown option '" + peek().text + "' for '" + keyword_ + "'");
    }

  private:
    std::vector<Token> tokens_;
    std::string keyword_;
    Where where_;
    std::size_t pos_ = 0;
};

// Position offset of item n of a family laid out by step and wrap.
struct Layout {
    double stepX = 0, stepY = 0;
    int wrap = 0;
    double rowX = 0, rowY = 0;
    // Without wrap the items run in one line and the row step plays no part. With step 50 0 and
    // wrap 3 0 40, item 4 is in column 4 % 3 = 1 and row 4 / 3 = 1, so its offset is 50,40.
    rt::Point offset(int n) const {
        int col = wrap > 0 ? n % wrap : n;
        int row = wrap > 0 ? n / wrap : 0;
        return {col * stepX + row * rowX, col * stepY + row * rowY};
    }
};

struct Family {
    std::string prefix;
    int first = 0;
    int last = 0;
};

std::optional<Family> parseFamily(const std::string& name) {
    static const std::regex re(R"((.*[^0-9.]|)(\d+)\.\.(.*[^0-9.]|)(\d+))");
    std::smatch m;
    if (!std::regex_match(name, m, re) || m[1] != m[3]) {
        return std::nullopt;
    }
    return Family{m[1], std::stoi(m[2]), std::stoi(m[4])};
}

// Runs one description and is used once, since run moves the result out.
class Generator {
  public:
    explicit Generator(const FileReader& read) : read_(read) {}

    Result run(const std::string& path) {
        const Script& s = load(path, nullptr);
        exec(s, 0, s.lines.size());
        return std::move(result_);
    }

  private:
    // ---- files and blocks

    const Script& load(const std::string& path, const Where* from) {
        auto text = read_(path);
        if (!text) {
            // from is null for the main file, which no line asked for, so its message carries no
            // line number.
            if (from) {
                failAt(*from, "cannot read '" + path + "'");
            }
            throw Error(path + ": cannot read the file");
        }
        // The returned reference stays valid while further files are added to the deque. The path
        // is recorded before the file runs, which is what ends a circle of includes.
        scripts_.push_back(lexScript(path, *text));
        result_.files.push_back(path);
        return scripts_.back();
    }

    // Runs the lines from begin up to end: a whole file, a block body or a macro body. Each call
    // adds one nesting level, whichever of these it is for, and the 65th is an error. A macro that
    // uses itself therefore stops with a message instead of exhausting the stack.
    void exec(const Script& s, std::size_t begin, std::size_t end) {
        if (++depth_ > 64) {
            failAt({&s.file, s.lines[begin < s.lines.size() ? begin : 0].number},
                   "nested too deeply (a macro that uses itself?)");
        }
        for (std::size_t i = begin; i < end; ++i) {
            const Line& line = s.lines[i];
            where_ = {&s.file, line.number};
            const Token& kw = line.tokens.front();
            if (kw.quoted) {
                fail("expected a keyword, got a string");
            }
            if (opensBlock(kw.text)) {
                block(s, i);
                // Jumps to the block's closing line, and the loop's ++i steps past it: a block
                // opened at index 3 and closed at index 7 goes on at 8.
                i = s.end[i];
            } else {
                statement(s, line);
            }
        }
        --depth_;
    }

    [[noreturn]] void fail(const std::string& message) const { failAt(where_, message); }

    // Substitutes token by token, starting at index from. One token may turn into several, so a
    // variable holding a list can supply several arguments.
    std::vector<Token> substituted(const std::vector<Token>& tokens, std::size_t from) const {
        std::vector<Token> out;
        for (std::size_t i = from; i < tokens.size(); ++i) {
            auto parts = substitute(tokens[i], env_, *where_.file, where_.line);
            out.insert(out.end(), parts.begin(), parts.end());
        }
        return out;
    }

    Args args(const Line& line) const {
        return Args(substituted(line.tokens, 1), line.tokens.front().text, where_);
    }

    void block(const Script& s, std::size_t i) {
        const Line& line = s.lines[i];
        const std::string& kw = line.tokens.front().text;
        std::size_t bodyBegin = i + 1, bodyEnd = s.end[i];
        if (kw == "define") {
            if (line.tokens.size() < 2) {
                fail("'define' needs a name");
            }
            // The name and parameters are taken as written, without substitution, and the body's
            // statements are not run until the macro is used. Macro names are not scoped: one
            // defined inside a block stays known after it, so a define in a loop body fails on the
            // second pass.
            Macro m{&s, bodyBegin, bodyEnd, {}};
            for (std::size_t k = 2; k < line.tokens.size(); ++k) {
                m.params.push_back(line.tokens[k].text);
            }
            if (!macros_.emplace(line.tokens[1].text, std::move(m)).second) {
                fail("macro '" + line.tokens[1].text + "' is already defined");
            }
            return;
        }
        Args a = args(line);
        // exec moves where_ through the body, so the opening line's position is kept for the
        // builders and for messages after the body.
        Where at = where_;
        if (kw == "for") {
            std::string var = a.word("a variable");
            std::vector<std::string> values;
            if (a.peekIs("in")) {
                a.word("in");
                while (!a.done()) {
                    values.push_back(a.word("values"));
                }
            } else {
                std::string range = a.word("a range A..B or 'in'");
                static const std::regex re(R"((-?\d+)\.\.(-?\d+))");
                std::smatch m;
                if (!std::regex_match(range, m, re)) {
                    a.fail("expected a range A..B or 'in', got '" + range + "'");
                }
                int from = std::stoi(m[1]), to = std::stoi(m[2]);
                // Both ends are included: 1..3 gives 1, 2 and 3, while 3..1 gives no values and
                // the body does not run.
                for (int v = from; v <= to; ++v) {
                    values.push_back(std::to_string(v));
                }
                a.finish();
            }
            for (const auto& v : values) {
                env_.push();
                env_.set(var, {v});
                exec(s, bodyBegin, bodyEnd);
                env_.pop();
            }
        } else if (kw == "module") {
            if (module_) {
                fail("modules cannot nest");
            }
            if (!builders_.empty()) {
                fail("a module cannot be inside a symbol");
            }
            std::string path = a.word("a path");
            a.finish();
            if (!safeRelativePath(path)) {
                fail("bad module path '" + path + "' (relative, inside the asset tree)");
            }
            // The extension is added before the duplicate check, so a path written with it and
            // without it counts as the same module.
            if (fs::path(path).extension().empty()) {
                path += rt::kModuleExtension;
            }
            if (!modulePaths_.insert(path).second) {
                fail("module '" + path + "' is made twice");
            }
            module_.emplace();
            module_->path = path;
            module_->where = at;
            // The main timeline is the first builder. statement relies on this: a size of exactly
            // 1 means directly in the module, and more means inside a symbol.
            builders_.emplace_back();
            builders_.back().name = "root";
            builders_.back().where = at;
            env_.push();
            exec(s, bodyBegin, bodyEnd);
            env_.pop();
            where_ = {&s.file, s.lines[bodyEnd].number};
            finishModule();
            // From here library() gives the shared library again, so finishModule has to run
            // first.
            module_.reset();
        } else if (kw == "symbol") {
            std::string name = a.word("a name");
            std::optional<int> frames;
            if (a.peekIs("frames")) {
                a.word("frames");
                frames = a.integer("the frame count", 1);
            }
            a.finish();
            checkSymbolName(name);
            // Inside a module the name must be free in the shared library too, because useSymbol
            // looks in the module first and a local symbol would hide the shared one.
            if (library().symbols.count(name) || (module_ && shared_.symbols.count(name))) {
                fail("symbol '" + name + "' is already defined");
            }
            builders_.emplace_back();
            builders_.back().name = name;
            builders_.back().where = at;
            builders_.back().frames = frames;
            builders_.back().framesWhere = at;
            env_.push();
            exec(s, bodyBegin, bodyEnd);
            env_.pop();
            where_ = at;
            // The symbol enters the library only after its body has run, so a place line in the
            // body does not find it. This keeps symbols free of cycles, and the recursion in
            // importShared and holdsNamedClip relies on that to end.
            rt::SymbolData data = finishSymbol(builders_.back());
            builders_.pop_back();
            library().symbols.emplace(name, std::move(data));
        }
    }

    // Refusing root keeps that key free for the main timeline, which finishModule adds to the same
    // map as the module's symbols.
    void checkSymbolName(const std::string& name) const {
        static const std::regex re(R"([A-Za-z_][A-Za-z0-9_]*)");
        if (!std::regex_match(name, re)) {
            fail("bad symbol name '" + name + "' (letters, digits, '_')");
        }
        if (name == "root") {
            fail("the symbol name 'root' is reserved for a module's main timeline");
        }
    }

    // ---- statements

    void statement(const Script& s, const Line& line) {
        const std::string& kw = line.tokens.front().text;
        // These two substitute their arguments themselves, once per family item, because i and n
        // differ for each. Calling args here would be too early.
        if (kw == "place" || kw == "text") {
            family(line);
            return;
        }
        Args a = args(line);
        if (kw == "let") {
            std::string name = a.word("a name");
            if (a.peekIs("=")) {
                a.word("=");
            }
            std::vector<std::string> values;
            while (!a.done()) {
                values.push_back(a.word("values"));
            }
            env_.set(name, std::move(values));
        } else if (kw == "use") {
            std::string name = a.word("a macro name");
            auto it = macros_.find(name);
            if (it == macros_.end()) {
                fail("unknown macro '" + name + "'");
            }
            const Macro& m = it->second;
            std::vector<std::string> values;
            while (!a.done()) {
                values.push_back(a.word("arguments"));
            }
            if (values.size() != m.params.size()) {
                fail("macro '" + name + "' takes " + std::to_string(m.params.size()) +
                     " arguments, got " + std::to_string(values.size()));
            }
            Where at = where_;
            // The arguments were substituted before this scope opened, so they were worked out
            // with the variables of the place that uses the macro.
            env_.push();
            for (std::size_t k = 0; k < values.size(); ++k) {
                env_.set(m.params[k], {values[k]});
            }
            exec(*m.script, m.begin, m.end);
            env_.pop();
            where_ = at;
        } else if (kw == "include") {
            std::string rel = a.word("a path");
            a.finish();
            // The path is relative to the including file, and normalising lets different spellings
            // compare equal: pics/../a becomes a. A file that is still running is in the list as
            // well, so files that include each other do not loop.
            fs::path p = fs::path(s.file).parent_path() / rel;
            std::string path = p.lexically_normal().string();
            if (std::find(result_.files.begin(), result_.files.end(), path) !=
                result_.files.end()) {
                return;  // each file runs once
            }
            Where at = where_;
            const Script& inc = load(path, &at);
            exec(inc, 0, inc.lines.size());
            where_ = at;
        } else if (kw == "sound") {
            sound(a);
        } else if (kw == "libsound") {
            if (!module_ || builders_.size() != 1) {
                fail("'libsound' belongs directly in a module");
            }
            std::string name = a.word("a name");
            std::string path = a.word("a path");
            a.finish();
            if (!safeRelativePath(path)) {
                fail("bad sound path '" + path + "'");
            }
            module_->sounds[name] = path;
        } else if (kw == "stage") {
            if (!module_ || builders_.size() != 1) {
                fail("'stage' belongs directly in a module");
            }
            // Filled on the side and stored whole, so a second stage line replaces the first
            // completely, background included.
            rt::StageInfo st;
            st.width = a.integer("the width", 1);
            st.height = a.integer("the height", 1);
            st.frameRate = a.number("the frame rate");
            if (st.frameRate <= 0) {
                fail("the frame rate must be above 0");
            }
            if (a.peekIs("bg")) {
                a.word("bg");
                st.background = a.color("the background").first;
            }
            a.finish();
            module_->stage = st;
        } else if (kw == "class") {
            std::string name = a.word("a class name");
            a.finish();
            builder(kw).className = name;
        } else if (kw == "frames") {
            SymbolBuilder& b = builder(kw);
            // Replaces a count given on the symbol line. It is also the way to set the length of a
            // module's main timeline, whose opening line takes only a path.
            b.frames = a.integer("the frame count", 1);
            b.framesWhere = where_;
            a.finish();
        } else if (kw == "label") {
            SymbolBuilder& b = builder(kw);
            std::string name = a.word("a name");
            int frame = a.integer("the frame", 1);
            a.finish();
            // finishSymbol copies the labels into a map, where a repeated name would silently
            // replace the earlier frame, so repeats are refused here.
            for (const auto& [n, f] : b.labels) {
                if (n == name) {
                    fail("label '" + name + "' is already on frame " + std::to_string(f));
                }
            }
            b.labels.emplace_back(name, frame);
            b.labelWheres.push_back(where_);
        } else if (kw == "stop") {
            SymbolBuilder& b = builder(kw);
            b.stops.push_back(a.integer("a frame", 1));
            b.stopWheres.push_back(where_);
            while (!a.done()) {
                b.stops.push_back(a.integer("a frame", 1));
                b.stopWheres.push_back(where_);
            }
        } else if (kw == "style") {
            // Affects the shapes after this line in the same symbol. Those already added hold
            // their own copy of the values.
            SymbolBuilder& b = builder(kw);
            while (!a.done()) {
                if (!styleOption(a, b.style)) {
                    a.unknownOption();
                }
            }
        } else if (kw == "rect" || kw == "ellipse" || kw == "circle" || kw == "poly" ||
                   kw == "star" || kw == "path") {
            shape(kw, a);
        } else if (kw == "tween") {
            tween(a);
        } else {
            fail("unknown statement '" + kw + "'");
        }
    }

    // Gives the innermost open timeline. The reference must not be kept while another symbol is
    // opened, since builders_ is a vector and may move its entries when it grows.
    SymbolBuilder& builder(const std::string& kw) {
        if (builders_.empty()) {
            fail("'" + kw + "' must be inside a module or a symbol");
        }
        return builders_.back();
    }

    // While a module is open, definitions, derived copies and lookups go to its own library;
    // otherwise they go to the shared one.
    Library& library() { return module_ ? module_->library : shared_; }

    // Allowed inside or outside a module, since the narration goes straight into the result. A
    // path can be used once in the whole run, across included files.
    void sound(Args& a) {
        Narration n;
        n.path = a.word("a path");
        n.words = a.word("the words");
        while (!a.done()) {
            if (a.peekIs("voice")) {
                a.word("voice");
                n.voice = a.word("a voice");
            } else if (a.peekIs("speed")) {
                a.word("speed");
                n.speed = a.integer("the speed", 80);
            } else if (a.peekIs("pitch")) {
                a.word("pitch");
                n.pitch = a.integer("the pitch", 0);
            } else {
                a.unknownOption();
            }
        }
        if (!safeRelativePath(n.path) || fs::path(n.path).extension() != ".mp3") {
            fail("bad sound path '" + n.path + "' (relative, ending in .mp3)");
        }
        if (n.words.find_first_not_of(" \t\n") == std::string::npos) {
            fail("a sound needs words to speak");
        }
        static const std::regex voiceRe(R"([A-Za-z0-9_+-]+)");
        if (!std::regex_match(n.voice, voiceRe)) {
            fail("bad voice '" + n.voice + "'");
        }
        if (!soundPaths_.insert(n.path).second) {
            fail("sound '" + n.path + "' is made twice");
        }
        n.origin = *where_.file + ":" + std::to_string(where_.line);
        result_.sounds.push_back(std::move(n));
    }

    // fill C | fill none | stroke W C | stroke none
    static bool styleOption(Args& a, Style& st) {
        // Tokens are consumed only when the next word is fill or stroke. False means nothing was
        // taken, so the caller can try its other options on the same token.
        if (a.peekIs("fill")) {
            a.word("fill");
            if (a.peekIs("none")) {
                a.word("none");
                st.fill.reset();
            } else {
                auto [c, alpha] = a.color("the fill");
                st.fill = c;
                st.fillAlpha = alpha;
            }
            return true;
        }
        if (a.peekIs("stroke")) {
            a.word("stroke");
            if (a.peekIs("none")) {
                a.word("none");
                st.strokeWidth = 0;
            } else {
                st.strokeWidth = a.number("the stroke width");
                if (st.strokeWidth < 0) {
                    a.fail("the stroke width must not be negative");
                }
                auto [c, alpha] = a.color("the stroke colour");
                st.strokeColor = c;
                st.strokeAlpha = alpha;
            }
            return true;
        }
        return false;
    }

    // Reads the geometry first, in fixed order, and then the options in free order. The style is
    // copied from the builder, so fill and stroke on this line apply to this shape alone.
    void shape(const std::string& kw, Args& a) {
        SymbolBuilder& b = builder(kw);
        rt::Shape sh;
        if (kw == "rect" || kw == "ellipse") {
            sh.kind = kw == "rect" ? rt::Shape::Kind::Rectangle : rt::Shape::Kind::Ellipse;
            // Each read consumes the next token, so the order matters; inside braces C++
            // guarantees left to right, which it does not for function arguments.
            sh.box = {a.number("x"), a.number("y"), a.number("the width"), a.number("the height")};
        } else if (kw == "circle") {
            sh.kind = rt::Shape::Kind::Ellipse;
            double cx = a.number("the centre x"), cy = a.number("the centre y");
            double r = a.number("the radius");
            // A circle is stored as its bounding box: centre 50,40 with radius 10 becomes 40,30
            // with size 20 by 20. A negative radius gives a negative width, which the size check
            // below reports.
            sh.box = {cx - r, cy - r, 2 * r, 2 * r};
        } else if (kw == "star") {
            sh.kind = rt::Shape::Kind::Polygon;
            double cx = a.number("the centre x"), cy = a.number("the centre y");
            double outer = a.number("the outer radius"), inner = a.number("the inner radius");
            int points = a.integer("the number of points", 2);
            // Goes round the centre with 2 * points corners, alternating outer and inner radius
            // and starting at cx, cy - outer. Five points give ten corners, 36 degrees apart.
            for (int k = 0; k < 2 * points; ++k) {
                double r = k % 2 == 0 ? outer : inner;
                double angle = -std::numbers::pi / 2 + k * std::numbers::pi / points;
                sh.points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
            }
        } else if (kw == "poly") {
            sh.kind = rt::Shape::Kind::Polygon;
            // Corners are recognised by their comma, so the list ends at the first word without
            // one, where the options begin.
            while (!a.done() && !a.peek().quoted && a.peek().text.find(',') != std::string::npos) {
                sh.points.push_back(a.point("a corner"));
            }
            if (sh.points.size() < 3) {
                fail("'poly' needs at least 3 points X,Y");
            }
        } else {
            sh.kind = rt::Shape::Kind::Path;
            pathCommands(a, sh.path);
        }
        if (sh.box.width < 0 || sh.box.height < 0) {
            fail("'" + kw + "' has a negative size");
        }
        Style st = b.style;
        Span span;
        while (!a.done()) {
            if (a.peekIs("radius") && kw == "rect") {
                a.word("radius");
                sh.cornerRadius = a.number("the corner radius");
                if (sh.cornerRadius < 0) {
                    fail("the corner radius must not be negative");
                }
            } else if (a.peekSpan()) {
                span = a.span();
            } else if (!styleOption(a, st)) {
                a.unknownOption();
            }
        }
        sh.fill = st.fill;
        sh.fillAlpha = st.fillAlpha;
        sh.strokeWidth = st.strokeWidth;
        sh.strokeColor = st.strokeColor;
        sh.strokeAlpha = st.strokeAlpha;
        b.shapes.push_back({std::move(sh), span, where_});
    }

    void pathCommands(Args& a, std::vector<rt::PathCommand>& out) {
        using Op = rt::PathCommand::Op;
        // The command stays in force for the points after it: M 0,0 10,0 10,10 becomes one move
        // and two lines. After Z, haveOp is false and the next point needs a new letter. A word
        // that is neither command nor point ends the loop unread, and shape treats it as an
        // option.
        Op op = Op::MoveTo;
        bool haveOp = false;
        while (!a.done() && !a.peek().quoted) {
            const std::string& t = a.peek().text;
            if (t == "M" || t == "L" || t == "Q") {
                op = t == "M" ? Op::MoveTo : (t == "L" ? Op::LineTo : Op::QuadTo);
                haveOp = true;
                a.word("a path command");
            } else if (t == "Z") {
                a.word("Z");
                out.push_back({Op::Close, {}, {}});
                haveOp = false;
            } else if (t.find(',') != std::string::npos) {
                if (!haveOp) {
                    fail("a point in 'path' needs a command before it (M, L or Q)");
                }
                rt::PathCommand c;
                c.op = op;
                // Q takes two points at a time, the control point first, and a further pair makes
                // another curve.
                if (op == Op::QuadTo) {
                    c.control = a.point("a control point");
                    c.to = a.point("the end point of Q");
                } else {
                    c.to = a.point("a point");
                }
                if (out.empty() && c.op != Op::MoveTo) {
                    fail("a path starts with M");
                }
                out.push_back(c);
                if (op == Op::MoveTo) {
                    op = Op::LineTo;  // further points after M are lines, as usual
                }
            } else {
                break;
            }
        }
        if (out.size() < 2) {
            fail("'path' needs at least M and one more point");
        }
    }

    // place / text, single or a family NAME0..NAMEk
    void family(const Line& line) {
        const std::string& kw = line.tokens.front().text;
        // Called for its check alone: place and text use builders_.back() without testing that
        // there is one.
        builder(kw);
        if (line.tokens.size() < 2) {
            fail("'" + kw + "' needs an instance name");
        }
        // The name must be known before the other arguments are substituted, because a family sets
        // i and n for them.
        auto nameTokens = substitute(line.tokens[1], env_, *where_.file, where_.line);
        if (nameTokens.size() != 1) {
            fail("'" + kw + "' needs one instance name");
        }
        std::string name = nameTokens.front().text;
        auto fam = parseFamily(name);
        if (!fam) {
            Args a(substituted(line.tokens, 2), kw, where_);
            kw == "place" ? place(name, a, 0, false) : text(name, a, 0, false);
            return;
        }
        if (fam->last < fam->first) {
            fail("family '" + name + "' runs backwards");
        }
        // For tile3..tile5, i runs 3, 4, 5 and n runs 0, 1, 2. The arguments are substituted anew
        // for each item, so they can depend on both. The layout counts from n, which leaves the
        // first item where it was written.
        for (int i = fam->first; i <= fam->last; ++i) {
            env_.push();
            env_.set("i", {std::to_string(i)});
            env_.set("n", {std::to_string(i - fam->first)});
            Args a(substituted(line.tokens, 2), kw, where_);
            std::string item = fam->prefix + std::to_string(i);
            kw == "place" ? place(item, a, i - fam->first, true)
                          : text(item, a, i - fam->first, true);
            env_.pop();
        }
    }

    // Takes nothing when it returns false. For a single item, step and wrap fail with their own
    // message instead of as unknown options.
    bool layoutOption(Args& a, Layout& layout, bool isFamily) {
        if (a.peekIs("step")) {
            if (!isFamily) {
                a.fail("'step' is for item families (NAME0..NAMEk)");
            }
            a.word("step");
            layout.stepX = a.number("the step x");
            layout.stepY = a.number("the step y");
            return true;
        }
        if (a.peekIs("wrap")) {
            if (!isFamily) {
                a.fail("'wrap' is for item families (NAME0..NAMEk)");
            }
            a.word("wrap");
            layout.wrap = a.integer("the items per row", 1);
            layout.rowX = a.number("the row step x");
            layout.rowY = a.number("the row step y");
            return true;
        }
        return false;
    }

    // The name - stands for an unnamed instance. finishSymbol lets such placements share frames,
    // and setPointerInput handles them differently from named ones.
    static std::string instanceName(const std::string& name) { return name == "-" ? "" : name; }

    // Options come in any order, so they are gathered first and combined after the loop: text
    // overrides, then the layout offset, then pointer input, which needs the final symbol and
    // name.
    void place(const std::string& name, Args& a, int n, bool isFamily) {
        SymbolBuilder& b = builders_.back();
        std::string symbol = a.word("a symbol");
        // Makes sure the symbol is in the current library, copying a shared one if needed; derive
        // and setPointerInput look it up there with at().
        std::string used = useSymbol(symbol);
        Pose pose;
        Layout layout;
        Span span;
        rt::Placement p;
        p.name = instanceName(name);
        std::vector<std::pair<std::vector<std::string>, std::string>> texts;
        while (!a.done()) {
            if (a.peekIs("at")) {
                a.word("at");
                pose.x = a.number("x");
                pose.y = a.number("y");
            } else if (poseOption(a, pose)) {
            } else if (a.peekIs("hidden")) {
                a.word("hidden");
                p.visible = false;
            } else if (a.peekIs("tint")) {
                a.word("tint");
                p.color = rt::ColorTransform::tint(a.color("the tint").first);
            } else if (a.peekIs("txt")) {
                a.word("txt");
                // Shorthand for a text override on the child named txt.
                texts.push_back({{"txt"}, a.word("the text")});
            } else if (a.peekIs("text")) {
                a.word("text");
                std::string path = a.word("a child path");
                texts.push_back({split(path), a.word("the text")});
            } else if (a.peekSpan()) {
                span = a.span();
            } else if (!layoutOption(a, layout, isFamily)) {
                a.unknownOption();
            }
        }
        // Each override starts from the symbol the one before it produced, so several add up:
        // button with A and then B goes through button_A to button_A_B when those names are free.
        for (const auto& [path, value] : texts) {
            used = derive(used, path, 0, value);
        }
        rt::Point off = layout.offset(n);
        // The offset goes into the pose as well as the matrix, so a later tween starts from where
        // the item really stands.
        pose.x += off.x;
        pose.y += off.y;
        p.symbol = used;
        setPointerInput(p);
        p.alpha = pose.alpha;
        p.matrix = pose.matrix();
        b.children.push_back({std::move(p), span, pose, where_});
    }

    // Who takes the pointer. A clip that holds named clips is a container: its children take
    // their own presses (a panel's items, a copy host's copies). Any other clip that draws is
    // one thing. Named, code clicks or drags it as a whole: a press and a release anywhere on
    // its drawing hit it and none of its parts. Unnamed, it is decoration (a cover, a frame, a
    // picture, a part of a thing) and takes no pointer input, so it never swallows a press or
    // a drop meant for what lies below. As a part, its thing takes the pointer for it, also
    // when code gives the thing's children the pointer again (the check button after its
    // feedback): the thing's face lies below its parts.
    void setPointerInput(rt::Placement& p) {
        if (holdsNamedClip(p.symbol) || !drawsAnything(p.symbol)) {
            return;
        }
        if (p.name.empty()) {
            p.mouseEnabled = false;
        } else {
            p.mouseChildren = false;
        }
    }

    // Looks through unnamed clips to any depth, so a named clip inside an unnamed one still
    // counts. Children with an empty symbol are text fields and are passed over even when named.
    bool holdsNamedClip(const std::string& symbol) {
        for (const rt::Placement& c : library().symbols.at(symbol).children) {
            if (!c.symbol.empty() && (!c.name.empty() || holdsNamedClip(c.symbol))) {
                return true;
            }
        }
        return false;
    }

    // An empty symbol is a place that code fills (a copy host, a container of modules).
    bool drawsAnything(const std::string& symbol) {
        const rt::SymbolData& data = library().symbols.at(symbol);
        return !data.shapes.empty() || !data.children.empty();
    }

    static bool poseOption(Args& a, Pose& pose) {
        if (a.peekIs("scale")) {
            a.word("scale");
            pose.scaleX = a.number("the scale");
            // The y scale is optional: scale 2 sets both to 2, scale 2 3 sets them apart. Checking
            // for a number leaves a following option word unread.
            pose.scaleY = a.peekNumber() ? a.number("the y scale") : pose.scaleX;
            return true;
        }
        if (a.peekIs("rot")) {
            a.word("rot");
            pose.rotation = a.number("the rotation");
            return true;
        }
        if (a.peekIs("alpha")) {
            a.word("alpha");
            pose.alpha = a.number("the alpha");
            if (pose.alpha < 0 || pose.alpha > 1) {
                a.fail("the alpha must be from 0 to 1");
            }
            return true;
        }
        return false;
    }

    // Cuts a child path at its slashes: card/label gives card and label, which derive follows one
    // level at a time.
    static std::vector<std::string> split(const std::string& path) {
        std::vector<std::string> parts;
        std::stringstream ss(path);
        std::string part;
        while (std::getline(ss, part, '/')) {
            parts.push_back(part);
        }
        return parts;
    }

    // Builds a placement without a symbol, which is how other methods tell a text field from a
    // clip. The position goes into the box and not the matrix, so the layout offset is added
    // there.
    void text(const std::string& name, Args& a, int n, bool isFamily) {
        SymbolBuilder& b = builders_.back();
        rt::TextField tf;
        tf.align = rt::TextAlign::Center;
        tf.box = {a.number("x"), a.number("y"), a.number("the width"), a.number("the height")};
        if (tf.box.width <= 0 || tf.box.height <= 0) {
            fail("a text box needs a width and a height above 0");
        }
        tf.text = a.token("the text").text;
        Layout layout;
        Span span;
        rt::Placement p;
        p.name = instanceName(name);
        // A text field takes no pointer input: a press on a button's label or a tile's number
        // is a press on the button or tile, and a drop over an area's text is a drop on the
        // area. Nothing in the system listens to a text field itself.
        p.mouseEnabled = false;
        while (!a.done()) {
            if (a.peekIs("size")) {
                a.word("size");
                tf.size = a.number("the size");
                if (tf.size <= 0) {
                    fail("the text size must be above 0");
                }
            } else if (a.peekIs("color")) {
                a.word("color");
                tf.color = a.color("the text colour").first;
            } else if (a.peekIs("left") || a.peekIs("center") || a.peekIs("right")) {
                std::string al = a.word("alignment");
                tf.align = al == "left"     ? rt::TextAlign::Left
                           : al == "center" ? rt::TextAlign::Center
                                            : rt::TextAlign::Right;
            } else if (a.peekIs("bold")) {
                a.word("bold");
                tf.bold = true;
            } else if (a.peekIs("alpha")) {
                a.word("alpha");
                p.alpha = a.number("the alpha");
                if (p.alpha < 0 || p.alpha > 1) {
                    fail("the alpha must be from 0 to 1");
                }
            } else if (a.peekIs("hidden")) {
                a.word("hidden");
                p.visible = false;
            } else if (a.peekSpan()) {
                span = a.span();
            } else if (!layoutOption(a, layout, isFamily)) {
                a.unknownOption();
            }
        }
        rt::Point off = layout.offset(n);
        tf.box.x += off.x;
        tf.box.y += off.y;
        p.text = std::move(tf);
        b.children.push_back({std::move(p), span, Pose{}, where_});
    }

    // tween NAME @A..B [at X Y] [scale S [SY]] [rot R] [alpha A] [ease in|out|inout]
    void tween(Args& a) {
        // Adds placements frame by frame, from the pose the instance already has to the one given
        // here. Options that are not written keep their starting value.
        SymbolBuilder& b = builder("tween");
        std::string name = a.word("an instance name");
        if (!a.peekSpan()) {
            fail("'tween' needs a frame span @A..B after the name");
        }
        Span span = a.span();
        if (!span.last) {
            fail("a tween needs a closed span @A..B");
        }
        // Searches from the back for the latest placement of the name, so tweens can follow one
        // another: a second one starts from the last frame of the first. Text fields have no
        // symbol and are not found.
        auto it = std::find_if(b.children.rbegin(), b.children.rend(), [&](const auto& c) {
            return c.placement.name == name && !c.placement.symbol.empty();
        });
        if (it == b.children.rend()) {
            fail("'" + name + "' is not placed in this timeline");
        }
        // The tween's placements follow the start one directly, so they stay one instance.
        std::size_t pos = static_cast<std::size_t>(b.children.rend() - it);
        // pos is one past the start's index, where the next placement goes in. The start is copied
        // because inserting into the vector can invalidate the iterator and move the elements.
        const PendingChild start = *it;
        // The placement must end on the frame just before the tween, as @1..10 does for @11..14.
        // An open or unwritten span would run to the timeline's end and overlap the new
        // placements.
        if (start.span.whole || !start.span.last || *start.span.last != span.first - 1) {
            fail("'" + name + "' must be placed up to frame " + std::to_string(span.first - 1) +
                 " to tween from frame " + std::to_string(span.first));
        }
        Pose to = start.pose;
        std::string ease = "linear";
        while (!a.done()) {
            if (a.peekIs("at")) {
                a.word("at");
                to.x = a.number("x");
                to.y = a.number("y");
            } else if (a.peekIs("ease")) {
                a.word("ease");
                ease = a.word("in, out or inout");
                if (ease != "in" && ease != "out" && ease != "inout") {
                    fail("ease is in, out or inout");
                }
            } else if (!poseOption(a, to)) {
                a.unknownOption();
            }
        }
        const Pose from = start.pose;
        int steps = *span.last - span.first + 1;
        // Over @11..14 the four steps have t 0.25, 0.5, 0.75 and 1, so x going from 0 to 100 takes
        // the values 25, 50, 75 and 100. The starting pose is not repeated, as frame 10 already
        // shows it.
        for (int k = 1; k <= steps; ++k) {
            double t = static_cast<double>(k) / steps;
            // The curves keep 0 at 0 and 1 at 1, so the target is still reached on the last frame.
            // At t 0.5, in gives 0.25, out gives 0.75 and inout gives 0.5.
            if (ease == "in") {
                t = t * t;
            } else if (ease == "out") {
                t = 1 - (1 - t) * (1 - t);
            } else if (ease == "inout") {
                t = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
            }
            auto lerp = [t](double x, double y) { return x + (y - x) * t; };
            Pose p{lerp(from.x, to.x),
                   lerp(from.y, to.y),
                   lerp(from.scaleX, to.scaleX),
                   lerp(from.scaleY, to.scaleY),
                   lerp(from.rotation, to.rotation),
                   lerp(from.alpha, to.alpha)};
            int frame = span.first + k - 1;
            PendingChild& prev = b.children[pos - 1];
            if (prev.pose == p && prev.span.last == frame - 1) {
                prev.span.last = frame;  // unchanged: the previous placement runs on
                continue;
            }
            // Copying the start keeps its name, symbol, tint and pointer flags. Matrix and alpha
            // are then set again to agree with the new pose.
            PendingChild c = start;
            c.pose = p;
            c.placement.matrix = p.matrix();
            c.placement.alpha = p.alpha;
            c.span = {frame, frame, false};
            c.where = where_;
            b.children.insert(b.children.begin() + static_cast<std::ptrdiff_t>(pos), std::move(c));
            ++pos;
        }
    }

    // ---- symbols and modules

    // The name under which `name` can be placed from the current library; shared symbols are
    // copied into the module that uses them.
    std::string useSymbol(const std::string& name) {
        if (library().symbols.count(name)) {
            return name;
        }
        if (module_ && shared_.symbols.count(name)) {
            importShared(name);
            return name;
        }
        fail("unknown symbol '" + name + "' (symbols are defined before they are placed)");
    }

    // Copies a shared symbol and, through its children, the symbols it places, so the module holds
    // what its timelines refer to. A name already present ends the walk there.
    void importShared(const std::string& name) {
        auto& lib = module_->library.symbols;
        if (lib.count(name)) {
            return;
        }
        const rt::SymbolData& data = shared_.symbols.at(name);
        lib.emplace(name, data);
        for (const auto& c : data.children) {
            if (!c.symbol.empty()) {
                importShared(c.symbol);
            }
        }
    }

    // A copy of symbol `base` whose text field at `path` (through placed children) shows `text`.
    std::string derive(const std::string& base, const std::vector<std::string>& path,
                       std::size_t at, const std::string& text) {
        // The key joins base, the rest of the path and the text with a control character between
        // them, so making the same override again finds the symbol made before.
        Library& lib = library();
        std::string key = base + '\x1f';
        for (std::size_t k = at; k < path.size(); ++k) {
            key += path[k] + '/';
        }
        key += '\x1f' + text;
        if (auto it = lib.derived.find(key); it != lib.derived.end()) {
            return it->second;
        }
        // Works on a copy, because other placements still show the base symbol with its own text.
        rt::SymbolData data = lib.symbols.at(base);
        bool found = false;
        // A name can occur several times on different frame spans, so the loop goes on after a
        // hit. When the same clip symbol comes up again, the nested call returns the remembered
        // name, and the placements keep sharing one symbol.
        for (auto& c : data.children) {
            if (c.name != path[at]) {
                continue;
            }
            found = true;
            if (at + 1 == path.size()) {
                if (!c.text) {
                    fail("child '" + path[at] + "' of symbol '" + base + "' is not a text field");
                }
                c.text->text = text;
            } else {
                if (c.symbol.empty()) {
                    fail("child '" + path[at] + "' of symbol '" + base + "' is a text field");
                }
                // For card/label, the child card is switched to a derived copy of its symbol in
                // which label has the new text.
                c.symbol = derive(c.symbol, path, at + 1, text);
            }
        }
        if (!found) {
            fail("symbol '" + base + "' has no child '" + path[at] + "'");
        }
        static const std::regex plain(R"([A-Za-z0-9_-]{1,16})");
        // Text of 1 to 16 letters, digits, _ or - goes into the name, so button with OK becomes
        // button_OK. Other text, empty text included, uses t, giving button_t and then button_t_2.
        std::string stem = base + "_" + (std::regex_match(text, plain) ? text : std::string("t"));
        std::string name = stem;
        // Shared names are avoided inside a module as well, because importShared takes a name
        // already present to be the shared symbol itself.
        for (int k = 2; lib.symbols.count(name) || shared_.symbols.count(name); ++k) {
            name = stem + "_" + std::to_string(k);
        }
        data.name = name;
        lib.symbols.emplace(name, std::move(data));
        lib.derived.emplace(key, name);
        return name;
    }

    // Fills in open ends now that the length is known: in a timeline of 20 frames, @5.. becomes 5
    // to 20 and an unwritten span 1 to 20.
    static rt::FrameSpan resolve(const Span& s, int frames) {
        if (s.whole) {
            return {1, frames};
        }
        return {s.first, s.last.value_or(frames)};
    }

    rt::SymbolData finishSymbol(const SymbolBuilder& b) {
        // Starts at 1, so an empty symbol still has a frame. An open span asks only for its first
        // frame: @1..10, @5.. and a label on 12 need 12 frames, which is the length unless a count
        // was given.
        int needed = 1;
        auto need = [&needed](int f) { needed = std::max(needed, f); };
        for (const auto& sh : b.shapes) {
            need(sh.span.last.value_or(sh.span.first));
        }
        for (const auto& c : b.children) {
            need(c.span.last.value_or(c.span.first));
        }
        for (const auto& [n, f] : b.labels) {
            need(f);
        }
        for (int f : b.stops) {
            need(f);
        }
        int frames = b.frames.value_or(needed);
        // A given count may exceed what is needed but not fall short of it. The search goes
        // through shapes, children, labels and stops in that order, and the message names the line
        // of the first item found.
        if (b.frames && needed > *b.frames) {
            // Name the first item past the end.
            auto past = [&](const Span& s) { return s.last.value_or(s.first) > frames; };
            for (const auto& sh : b.shapes) {
                if (past(sh.span)) {
                    failAt(sh.where, "frame span past the last frame " + std::to_string(frames) +
                                         " of '" + b.name + "'");
                }
            }
            for (const auto& c : b.children) {
                if (past(c.span)) {
                    failAt(c.where, "frame span past the last frame " + std::to_string(frames) +
                                        " of '" + b.name + "'");
                }
            }
            for (std::size_t k = 0; k < b.labels.size(); ++k) {
                if (b.labels[k].second > frames) {
                    failAt(b.labelWheres[k], "label past the last frame " + std::to_string(frames) +
                                                 " of '" + b.name + "'");
                }
            }
            for (std::size_t k = 0; k < b.stops.size(); ++k) {
                if (b.stops[k] > frames) {
                    failAt(b.stopWheres[k], "stop past the last frame " + std::to_string(frames) +
                                                " of '" + b.name + "'");
                }
            }
        }
        rt::SymbolData d;
        d.name = b.name;
        d.className = b.className;
        d.frameCount = frames;
        for (const auto& [n, f] : b.labels) {
            d.labels[n] = f;
        }
        d.stops = b.stops;
        // unique drops only neighbouring repeats, so the sort must come first: 5, 1, 5 becomes 1,
        // 5.
        std::sort(d.stops.begin(), d.stops.end());
        d.stops.erase(std::unique(d.stops.begin(), d.stops.end()), d.stops.end());
        for (const auto& sh : b.shapes) {
            rt::FrameSpan fs = resolve(sh.span, frames);
            // Only neighbours with equal spans are joined, which keeps the written order: spans A,
            // A, B, A make three groups. Joining the last A to the first group would move it ahead
            // of B.
            if (d.shapes.empty() || d.shapes.back().frames != fs) {
                d.shapes.push_back({fs, {}});
            }
            d.shapes.back().shapes.push_back(sh.shape);
        }
        for (std::size_t k = 0; k < b.children.size(); ++k) {
            const PendingChild& c = b.children[k];
            rt::Placement p = c.placement;
            p.frames = resolve(c.span, frames);
            // Placements of one name may not share a frame. Two spans overlap when each starts no
            // later than the other ends, so 1..10 and 10..12 clash on frame 10. Unnamed placements
            // are not compared.
            if (!p.name.empty()) {
                for (std::size_t j = 0; j < k; ++j) {
                    const rt::Placement& q = d.children[j];
                    if (q.name == p.name && q.frames.first <= p.frames.last &&
                        p.frames.first <= q.frames.last) {
                        failAt(c.where, "'" + p.name + "' is already placed on frames " +
                                            std::to_string(q.frames.first) + ".." +
                                            std::to_string(q.frames.last));
                    }
                }
            }
            d.children.push_back(std::move(p));
        }
        return d;
    }

    void finishModule() {
        // The entry left in builders_ is the main timeline, since symbol blocks have removed
        // theirs by now.
        ModuleBuilder& m = *module_;
        rt::SymbolData root = finishSymbol(builders_.back());
        builders_.pop_back();
        rt::ModuleData data;
        data.stage = m.stage;
        data.root = "root";
        data.sounds = m.sounds;
        data.symbols = std::move(m.library.symbols);
        // This key is free: checkSymbolName refuses root, and the names made by derive contain an
        // underscore.
        data.symbols.emplace("root", std::move(root));
        // The loader is the judge: a module it would refuse stops the build here.
        std::string text = rt::writeModule(data);
        rt::ModuleParseResult back = rt::parseModule(text);
        if (!back.module) {
            failAt(m.where, "module '" + m.path + "' does not read back: " + back.error);
        }
        // Parsing alone would not notice a value lost or rounded on the way, so the data read back
        // must equal what was written.
        if (*back.module != data) {
            failAt(m.where, "module '" + m.path + "' changes when read back");
        }
        result_.modules.push_back(
            {m.path, std::move(data), *m.where.file + ":" + std::to_string(m.where.line)});
    }

    // Refers to the caller's reader, which must outlive this object; generate uses the Generator
    // only within its own call.
    const FileReader& read_;
    // Macros and error positions point into these scripts, so none is removed during a run.
    std::deque<Script> scripts_;
    Env env_;
    Library shared_;
    std::optional<ModuleBuilder> module_;
    std::vector<SymbolBuilder> builders_;
    std::map<std::string, Macro> macros_;
    std::set<std::string> modulePaths_;
    std::set<std::string> soundPaths_;
    Result result_;
    Where where_;
    int depth_ = 0;
};

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    // Binary mode passes the bytes on unchanged, line endings included. An empty file gives an
    // empty string; nullopt is returned when the file cannot be opened.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A new Generator for each call means that macros, symbols and variables do not carry over from
// one description to the next.
Result generate(const std::string& path, const FileReader& read) {
    return Generator(read).run(path);
}

}  // namespace artgen
