#pragma once

#include <map>
#include <string>
#include <vector>

// Lexing of description files and the {expression} substitution of their tokens.
namespace artgen {

struct Token {
    std::string text;
    bool quoted = false;
};

struct Line {
    int number = 0;
    std::vector<Token> tokens;  // never empty
};

// One description file, lexed. end[i] is, for a block-opening line i, the index of its "end".
struct Script {
    std::string file;
    std::vector<Line> lines;
    std::vector<std::size_t> end;
};

// Keywords that open a block closed by "end".
bool opensBlock(const std::string& keyword);

// Throws Error naming the line of an unterminated string or an unbalanced block.
Script lexScript(const std::string& file, const std::string& text);

// Variables: each a list of words (one word for a plain value), in nested scopes.
class Env {
  public:
    Env() { scopes_.emplace_back(); }
    void push() { scopes_.emplace_back(); }
    void pop() { scopes_.pop_back(); }
    void set(const std::string& name, std::vector<std::string> values) {
        scopes_.back()[name] = std::move(values);
    }
    const std::vector<std::string>* find(const std::string& name) const;

  private:
    std::vector<std::map<std::string, std::vector<std::string>>> scopes_;
};

// Replaces every {expression} in a token. An unquoted token that is exactly {list} becomes one
// token per element. Throws Error (at file:line) on a bad expression.
std::vector<Token> substitute(const Token& token, const Env& env, const std::string& file,
                              int line);

// Formats a number as the language writes it: integers without a decimal point.
std::string formatNumber(double value);

}  // namespace artgen
