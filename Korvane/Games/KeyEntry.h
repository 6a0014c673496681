#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Korvane::Games {

// One entry of an answer key, or one label of a number tile: a whole number, a text or a list
// of whole numbers. Number checks compare entries by their decimal text, so 7 and "7" are the
// same entry and "07" is another one.
class KeyEntry {
  public:
    KeyEntry() : value_(std::vector<int>{}) {}  // the empty list
    KeyEntry(int number) : value_(number) {}    // NOLINT: keys are written as literals
    KeyEntry(const char* text) : value_(std::string(text)) {}     // NOLINT
    KeyEntry(std::string text) : value_(std::move(text)) {}       // NOLINT
    KeyEntry(std::vector<int> list) : value_(std::move(list)) {}  // NOLINT
    KeyEntry(std::initializer_list<int> list) : value_(std::vector<int>(list)) {}
    // A character would silently become its code point; a Boolean a 0 or 1.
    KeyEntry(char) = delete;
    KeyEntry(bool) = delete;

    bool isNumber() const { return std::holds_alternative<int>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isList() const { return std::holds_alternative<std::vector<int>>(value_); }

    std::optional<int> number() const;
    // nullptr unless the entry is a list.
    const std::vector<int>* list() const { return std::get_if<std::vector<int>>(&value_); }
    // The text the number checks compare: a number in decimal, a text unchanged; nullopt for a
    // list.
    std::optional<std::string> text() const;
    // The entry is the whole number n (texts never are: "7" is not the number 7 here).
    bool is(int n) const { return isNumber() && std::get<int>(value_) == n; }
    bool isNegative() const { return isNumber() && std::get<int>(value_) < 0; }
    bool isEmptyList() const { return isList() && list()->empty(); }
    // A non-empty list whose first element is n (the link mechanics' blank entry, -2).
    bool listStartsWith(int n) const {
        return isList() && !list()->empty() && list()->front() == n;
    }
    // The number checks' comparison: text() equals s; a list never matches.
    bool sameText(std::string_view s) const;
    // For trace lines: 7, "seven", [1,2].
    std::string describe() const;

    // Texts and numbers are equal by their decimal text; lists element by element.
    friend bool operator==(const KeyEntry& a, const KeyEntry& b);

    // Reads a text as a whole number without throwing: optional sign, decimal digits, nothing
    // else (no blanks); nullopt for an empty, non-numeric or out-of-range text.
    static std::optional<int> ParseWhole(std::string_view text);

  private:
    std::variant<int, std::string, std::vector<int>> value_;
};

// An answer key (entry i for item i), or a list of labels (label i for tile i).
using Key = std::vector<KeyEntry>;
using Labels = std::vector<KeyEntry>;

}  // namespace Korvane::Games
