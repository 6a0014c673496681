/*
 * Reads, compares and prints key entries that hold a number, a text or a list. Comparisons of
 * numbers and texts go through text(), so both kinds meet as decimal strings.
 */
#include "Korvane/Games/KeyEntry.h"

#include <charconv>
#include <limits>

namespace Korvane::Games {

std::optional<int> KeyEntry::number() const {
    if (const int* n = std::get_if<int>(&value_)) {
        return *n;
    }
    return std::nullopt;
}

std::optional<std::string> KeyEntry::text() const {
    if (const int* n = std::get_if<int>(&value_)) {
        return std::to_string(*n);
    }
    if (const std::string* s = std::get_if<std::string>(&value_)) {
        return *s;
    }
    return std::nullopt;
}

bool KeyEntry::sameText(std::string_view s) const {
    const auto t = text();
    return t && *t == s;
}

std::string KeyEntry::describe() const {
    if (const std::string* s = std::get_if<std::string>(&value_)) {
        return "\"" + *s + "\"";
    }
    if (const int* n = std::get_if<int>(&value_)) {
        return std::to_string(*n);
    }
    // Neither text nor number, so list() cannot be null here.
    std::string out = "[";
    for (std::size_t i = 0; i < list()->size(); ++i) {
        out += (i ? "," : "") + std::to_string((*list())[i]);
    }
    return out + "]";
}

bool operator==(const KeyEntry& a, const KeyEntry& b) {
    // Lists are settled first: text() is empty for each list, and two different lists would
    // otherwise compare equal.
    if (a.isList() || b.isList()) {
        return a.isList() && b.isList() && *a.list() == *b.list();
    }
    return a.text() == b.text();
}

std::optional<int> KeyEntry::ParseWhole(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // from_chars accepts a minus itself, so without this test "+-5" would be read as a number.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return std::nullopt;
    }
    // Wider than int, so "-2147483648" can be read as 2147483648 and then negated before the range
    // check.
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    if (negative) {
        value = -value;
    }
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace Korvane::Games
