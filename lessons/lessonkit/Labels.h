// Label lists and keys that follow a rule rather than being written out.
#pragma once

#include <string>

#include "Korvane/Games/KeyEntry.h"

namespace lessons {

// Tile labels from..to as numbers (the number tiles' and copy limits' lists).
inline Korvane::Games::Labels NumberLabels(int from, int to) {
    Korvane::Games::Labels labels;
    for (int n = from; n <= to; ++n) {
        labels.emplace_back(n);
    }
    return labels;
}

// Card labels from..to as texts ("1", "2", ...): the copy panels' number cards.
inline Korvane::Games::Labels TextLabels(int from, int to) {
    Korvane::Games::Labels labels;
    for (int n = from; n <= to; ++n) {
        labels.emplace_back(std::to_string(n));
    }
    return labels;
}

// A key over `cells` cells: 1 (one piece) on each of the first `filled`, 0 on the others.
inline Korvane::Games::Key FirstCellsKey(int filled, int cells) {
    Korvane::Games::Key key;
    for (int cell = 0; cell < cells; ++cell) {
        key.emplace_back(cell < filled ? 1 : 0);
    }
    return key;
}

}  // namespace lessons
