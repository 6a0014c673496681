/*
 * Splits description text into lines of tokens and replaces the {expressions} inside tokens with
 * their values. lexScript feeds lexLine one line at a time and pairs block openers with their
 * `end` through a stack. Later, substitute takes a token and an Env, hands the text between braces
 * to ExprParser, and writes the resulting Value back as text or as several tokens. Escaped braces
 * cross both stages as control bytes, which restoreBraces turns back at the end. Errors are thrown
 * with the file and line number.
 */
#include "script.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "artgen/generator.h"

namespace artgen {

namespace {

// Escaped braces survive substitution as these bytes and are put back afterwards.
constexpr char kOpenBrace = '\x01';
constexpr char kCloseBrace = '\x02';

// '\r' counts as blank, so files with CRLF line ends read the same: lexScript splits at '\n' and
// leaves the '\r' behind.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Gives no tokens for a blank or comment-only line. Braces are not evaluated here; they stay in
// the token text for substitute.
std::vector<Token> lexLine(const std::string& file, int number, const std::string& text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        // A comment: '#' at the start of a word and followed by a blank or the line's end.
        if (text[i] == '#' && (i + 1 == text.size() || isBlank(text[i + 1]))) {
            break;
        }
        // The first word of a line needs no blank after its '#': `#note` is a comment there, while
        // in `fill #note` it is an ordinary word.
        if (tokens.empty() && text[i] == '#') {
            break;
        }
        Token token;
        if (text[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < text.size()) {
                    char e = text[i++];
                    switch (e) {
                        case 'n':
                            token.text += '\n';
                            break;
                        case '{':
                            token.text += kOpenBrace;
                            break;
                        case '}':
                            token.text += kCloseBrace;
                            break;
                        default:
                            token.text += e;
                            break;
                    }
                    continue;
                }
                token.text += c;
            }
            if (!closed) {
                throw Error(file, number, "unterminated string");
            }
            // Without this check `"a"b` would silently become two tokens.
            if (i < text.size() && !isBlank(text[i])) {
                throw Error(file, number, "expected a blank after a closing quote");
            }
        } else {
            // Blanks inside braces do not end a bare word, so `{a + b}` stays one token.
            // Unbalanced braces pass through here and are reported by substitute.
            int depth = 0;
            while (i < text.size() && (depth > 0 || !isBlank(text[i]))) {
                if (text[i] == '{') {
                    ++depth;
                } else if (text[i] == '}' && depth > 0) {
                    --depth;
                }
                token.text += text[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// A value inside an expression: a number, a word, or a whole list.
struct Value {
    // `kind` says which of the fields below holds the value; the others keep their defaults.
    enum class Kind { Number, Word, List };
    Kind kind = Kind::Number;
    double number = 0;
    std::string word;
    std::vector<std::string> list;
};

// Accepts a string only if strtod consumes it to the end and the result is finite: "2.5" and "1e3"
// pass, while "12px", "inf" and "" give nullopt.
std::optional<double> toNumber(const std::string& s) {
    if (s.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Recursive descent that computes while it parses, with no tree in between. Precedence is the call
// chain, loosest first: ternary, comparison, sum, product, unary, primary. It keeps references to
// the text, the Env and the file name, so these must outlive the parser.
class ExprParser {
  public:
    ExprParser(const std::string& text, const Env& env, const std::string& file, int line)
        : s_(text), env_(env), file_(file), line_(line) {}

    Value parse() {
        Value v = ternary();
        skip();
        // Leftover text is an error: `1 2` parses the 1 and then fails on '2'.
        if (pos_ != s_.size()) {
            fail("unexpected '" + s_.substr(pos_) + "'");
        }
        return v;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw Error(file_, line_, "in {" + s_ + "}: " + what);
    }
    void skip() {
        while (pos_ < s_.size() && isBlank(s_[pos_])) {
            ++pos_;
        }
    }
    // Tests just a prefix, so callers must try longer operators first: "<=" before "<", "//"
    // before "/". Blanks are skipped even when nothing matches.
    bool eat(std::string_view op) {
        skip();
        if (s_.compare(pos_, op.size(), op) == 0) {
            pos_ += op.size();
            return true;
        }
        return false;
    }
    // Converts an operand for arithmetic. Variables are stored as text, so a word such as "3" is
    // converted here. In a dry branch a word or list counts as 1, so it neither fails nor divides
    // by zero.
    double num(const Value& v) const {
        if (dry_ > 0) {
            return v.kind == Value::Kind::Number ? v.number : 1;
        }
        if (v.kind == Value::Kind::Number) {
            return v.number;
        }
        if (v.kind == Value::Kind::Word) {
            if (auto n = toNumber(v.word)) {
                return *n;
            }
            fail("'" + v.word + "' is not a number");
        }
        fail("a list is not a number");
    }
    static Value number(double n) {
        Value v;
        v.number = n;
        return v;
    }

    Value ternary() {
        Value c = comparison();
        // Both branches must be parsed to move past their text. With n = 0, `{n > 0 ? 10 / n : 0}`
        // reads `10 / n` with dry_ at 1, where n counts as 1, drops the result and yields 0.
        if (eat("?")) {
            // Only the chosen branch may fail: the other is parsed dry.
            bool yes = num(c) != 0;
            dry_ += yes ? 0 : 1;
            Value a = ternary();
            dry_ -= yes ? 0 : 1;
            if (!eat(":")) {
                fail("expected ':'");
            }
            dry_ += yes ? 1 : 0;
            Value b = ternary();
            dry_ -= yes ? 1 : 0;
            return yes ? a : b;
        }
        return c;
    }
    Value comparison() {
        Value a = sum();
        // At most one comparison is taken at this level, so `a < b < c` is an error unless
        // parentheses group it. Two-character operators come first, or "<" would eat the start of
        // "<=".
        for (std::string_view op : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (eat(op)) {
                Value b = sum();
                // Words compare as text unless both are numbers.
                bool numeric = (a.kind != Value::Kind::Word || toNumber(a.word)) &&
                               (b.kind != Value::Kind::Word || toNumber(b.word));
                int cmp = 0;
                if (numeric) {
                    double x = num(a), y = num(b);
                    cmp = x < y ? -1 : (x > y ? 1 : 0);
                } else {
                    cmp = a.word.compare(b.word);
                    cmp = cmp < 0 ? -1 : (cmp > 0 ? 1 : 0);
                }
                bool r = op == "=="   ? cmp == 0
                         : op == "!=" ? cmp != 0
                         : op == "<=" ? cmp <= 0
                         : op == ">=" ? cmp >= 0
                         : op == "<"  ? cmp < 0
                                      : cmp > 0;
                return number(r ? 1 : 0);
            }
        }
        return a;
    }
    // The loop makes equal operators group from the left: 7 - 2 - 1 is (7 - 2) - 1 = 4.
    Value sum() {
        Value v = product();
        for (;;) {
            if (eat("+")) {
                v = number(num(v) + num(product()));
            } else if (eat("-")) {
                v = number(num(v) - num(product()));
            } else {
                return v;
            }
        }
    }
    Value product() {
        Value v = unary();
        for (;;) {
            if (eat("*")) {
                v = number(num(v) * num(unary()));
            } else if (eat("//")) {
                double d = num(unary());
                if (d == 0 && dry_ == 0) {
                    fail("division by zero");
                }
                // Rounds down, not toward zero: -7 // 2 is floor(-3.5) = -4.
                v = number(std::floor(num(v) / d));
            } else if (eat("/")) {
                double d = num(unary());
                if (d == 0 && dry_ == 0) {
                    fail("division by zero");
                }
                v = number(num(v) / d);
            } else if (eat("%")) {
                double d = num(unary());
                if (d == 0 && dry_ == 0) {
                    fail("division by zero");
                }
                double a = num(v);
                // The remainder matching `//`; it takes the sign of the divisor: -7 % 3 is -7 - 3
                // * floor(-2.33) = -7 + 9 = 2.
                v = number(a - d * std::floor(a / d));
            } else {
                return v;
            }
        }
    }
    Value unary() {
        if (eat("-")) {
            return number(-num(unary()));
        }
        return primary();
    }
    Value primary() {
        skip();
        if (eat("(")) {
            Value v = ternary();
            if (!eat(")")) {
                fail("expected ')'");
            }
            return v;
        }
        if (pos_ < s_.size() && s_[pos_] == '\'') {
            // There are no escapes in here, so a quoted word cannot contain a single quote.
            std::size_t close = s_.find('\'', pos_ + 1);
            if (close == std::string::npos) {
                fail("unterminated 'word'");
            }
            Value v;
            v.kind = Value::Kind::Word;
            v.word = s_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            return v;
        }
        // Literals are digits and dots without a sign or an exponent; unary() handles the minus,
        // and toNumber rejects runs such as `1.2.3`.
        if (pos_ < s_.size() &&
            (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            std::size_t start = pos_;
            while (pos_ < s_.size() &&
                   (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
                ++pos_;
            }
            auto n = toNumber(s_.substr(start, pos_ - start));
            if (!n) {
                fail("bad number");
            }
            return number(*n);
        }
        std::string name = identifier();
        if (name.empty()) {
            fail(pos_ < s_.size() ? "unexpected '" + s_.substr(pos_) + "'" : "expected a value");
        }
        // `len` is a function only when "(" follows; otherwise it is looked up like other
        // variables.
        if (name == "len" && eat("(")) {
            std::string var = identifier();
            const auto* values = lookup(var);
            if (!eat(")")) {
                fail("expected ')'");
            }
            return number(static_cast<double>(values->size()));
        }
        const auto* values = lookup(name);
        if (eat("[")) {
            double index = num(ternary());
            if (!eat("]")) {
                fail("expected ']'");
            }
            // In a dry branch the index may be meaningless, so this returns before the range
            // check.
            if (dry_ > 0) {
                return Value{Value::Kind::Word, 0, "", {}};
            }
            // The index must be a whole number from 0 to size - 1: with three elements 2 passes,
            // while 3, -1 and 1.5 fail. Checking before the cast matters, as converting a negative
            // double to size_t is undefined.
            if (index < 0 || index != std::floor(index) ||
                index >= static_cast<double>(values->size())) {
                fail("index " + formatNumber(index) + " is outside " + name + " (" +
                     std::to_string(values->size()) + " elements)");
            }
            Value v;
            v.kind = Value::Kind::Word;
            v.word = (*values)[static_cast<std::size_t>(index)];
            return v;
        }
        Value v;
        // A one-element variable acts as a plain word, so it can be used in arithmetic. An empty
        // one stays a list and fails there.
        if (values->size() == 1) {
            v.kind = Value::Kind::Word;
            v.word = values->front();
        } else {
            v.kind = Value::Kind::List;
            v.list = *values;
        }
        return v;
    }
    std::string identifier() {
        skip();
        std::size_t start = pos_;
        while (pos_ < s_.size() &&
               (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) {
            ++pos_;
        }
        return s_.substr(start, pos_ - start);
    }
    // Does not return null: an unknown name throws, or in a dry branch yields a list with one
    // empty word, so callers dereference without a check.
    const std::vector<std::string>* lookup(const std::string& name) const {
        static const std::vector<std::string> kDry{""};
        const auto* values = env_.find(name);
        if (!values && dry_ > 0) {
            return &kDry;
        }
        if (!values) {
            fail("unknown variable '" + name + "'");
        }
        return values;
    }

    const std::string& s_;
    const Env& env_;
    const std::string& file_;
    int line_;
    std::size_t pos_ = 0;
    // A counter, not a flag, because ternaries nest: leaving an inner dry branch must not wake up
    // an outer one.
    int dry_ = 0;
};

std::string restoreBraces(std::string s) {
    for (char& c : s) {
        if (c == kOpenBrace) {
            c = '{';
        } else if (c == kCloseBrace) {
            c = '}';
        }
    }
    return s;
}

std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& w : list) {
        if (!out.empty()) {
            out += ' ';
        }
        out += w;
    }
    return out;
}

}  // namespace

// A new block keyword must be added here, or lexScript will not push it and its `end` will close
// the wrong block or none.
bool opensBlock(const std::string& keyword) {
    return keyword == "for" || keyword == "module" || keyword == "symbol" || keyword == "define";
}

Script lexScript(const std::string& file, const std::string& text) {
    Script script;
    script.file = file;
    std::vector<std::size_t> open;
    int number = 0;
    std::size_t start = 0;
    // `<=` lets the text after the last newline count as a line, even if empty. `start` then
    // becomes size + 1 and the loop stops.
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            nl = text.size();
        }
        // Counts skipped lines too, so error messages match the line numbers in an editor.
        ++number;
        auto tokens = lexLine(file, number, text.substr(start, nl - start));
        start = nl + 1;
        if (tokens.empty()) {
            continue;
        }
        std::size_t index = script.lines.size();
        const Token& first = tokens.front();
        // `first` remains usable after this move, since moving a vector keeps its elements where
        // they are.
        script.lines.push_back({number, std::move(tokens)});
        // `end` runs parallel to `lines`; 0 remains for lines that open no block.
        script.end.push_back(0);
        // A quoted first word is plain text, so "end" in quotes closes nothing.
        if (first.quoted) {
            continue;
        }
        if (opensBlock(first.text)) {
            open.push_back(index);
        } else if (first.text == "end") {
            if (open.empty()) {
                throw Error(file, number, "'end' without a block to close");
            }
            if (script.lines[index].tokens.size() > 1) {
                throw Error(file, number, "'end' takes no arguments");
            }
            // The innermost open block is closed first. With openers at indexes 0 and 1 and `end`
            // at 2 and 3, end[1] becomes 2 and end[0] becomes 3.
            script.end[open.back()] = index;
            open.pop_back();
        }
    }
    if (!open.empty()) {
        const Line& l = script.lines[open.back()];
        throw Error(file, l.number, "'" + l.tokens.front().text + "' block has no 'end'");
    }
    return script;
}

// Searches from the last scope back to the first, so an inner variable hides an outer one of the
// same name. The pointer leads into the scope itself and lasts only as long as that entry.
const std::vector<std::string>* Env::find(const std::string& name) const {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
        auto found = it->find(name);
        if (found != it->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

std::string formatNumber(double value) {
    // Whole values print without a decimal point, and the size limit keeps the cast within range.
    // Others get ten significant digits, so 0.1 + 0.2 prints as 0.3.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", value);
    return buf;
}

// Usually returns one token. With xs holding a and b, a bare `{xs}` gives two tokens, a quoted
// "{xs}" gives the single token `a b`, and `p{xs}` gives `pa b`. A bare `{xs}` with an empty xs
// gives no tokens. Inserted values are not scanned for braces again.
std::vector<Token> substitute(const Token& token, const Env& env, const std::string& file,
                              int line) {
    const std::string& s = token.text;
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '}') {
            throw Error(file, line, "unbalanced '}' in '" + restoreBraces(s) + "'");
        }
        if (s[i] != '{') {
            out += s[i++];
            continue;
        }
        int depth = 1;
        std::size_t j = i + 1;
        while (j < s.size() && depth > 0) {
            if (s[j] == '{') {
                ++depth;
            } else if (s[j] == '}') {
                --depth;
            }
            ++j;
        }
        if (depth > 0) {
            throw Error(file, line, "unbalanced '{' in '" + restoreBraces(s) + "'");
        }
        // `j` is one past the closing brace: for `x{ab}`, i is 1 and j is 5, so two characters are
        // taken from index 2.
        std::string expr = s.substr(i + 1, j - i - 2);
        Value v = ExprParser(expr, env, file, line).parse();
        if (v.kind == Value::Kind::List) {
            if (!token.quoted && i == 0 && j == s.size()) {
                std::vector<Token> many;
                for (const auto& w : v.list) {
                    many.push_back({w, false});
                }
                return many;
            }
            out += joined(v.list);
        } else if (v.kind == Value::Kind::Word) {
            out += v.word;
        } else {
            out += formatNumber(v.number);
        }
        i = j;
    }
    // Braces are restored last, so an escaped one is not mistaken for the start of an expression
    // in the scan above.
    return {{restoreBraces(std::move(out)), token.quoted}};
}

}  // namespace artgen
