#pragma once

#include <optional>
#include <vector>

namespace lessons::lesson06 {

// One comparison of an own check: the number on an area against a fixed bound.
struct Comparison {
    enum class Sign { Greater, Less, Equal };
    Sign sign;  // area <sign> bound
    int bound;

    bool Holds(int n) const {
        switch (sign) {
            case Sign::Greater:
                return n > bound;
            case Sign::Less:
                return n < bound;
            case Sign::Equal:
                break;
        }
        return n == bound;
    }
};

// Right when every area has a number and area i's number makes comparison i true.
inline bool AllHold(const std::vector<std::optional<int>>& numbers,
                    const std::vector<Comparison>& comparisons) {
    if (numbers.size() != comparisons.size()) {
        return false;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (!numbers[i] || !comparisons[i].Holds(*numbers[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace lessons::lesson06
