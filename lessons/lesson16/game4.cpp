#include "lessons/lesson16/game4.h"

#include <optional>

#include "Korvane/Common.h"

namespace lessons::lesson16 {

using Korvane::Common;
using Korvane::Games::Key;

// Pieces 3 and 12 (the two red circles) belong on areas 1 and 7, pieces 0 and 8 (the two blue
// squares) on areas 4 and 10; areas 8 and 13 are the crossed-out places.
const Key& game4::StoredKey() {
    static const Key key = {1, 3, 2, 4, 0, 5, 6, 12, -1, 7, 8, 9, 10, -1, 11};
    return key;
}

const std::vector<Key>& game4::Alternatives() {
    static const std::vector<Key> keys = {
        {1, 12, 2, 4, 0, 5, 6, 3, -1, 7, 8, 9, 10, -1, 11},
        {1, 3, 2, 4, 8, 5, 6, 12, -1, 7, 0, 9, 10, -1, 11},
        {1, 12, 2, 4, 8, 5, 6, 3, -1, 7, 0, 9, 10, -1, 11},
    };
    return keys;
}

game4::game4() : Screen({.label = Common::lbGame4, .prev = Common::lbGame3, .check = true}) {}

void game4::InitGame() {
    game.Init("b", "btn", StoredKey(), Root(), 13);
}

void game4::Restart() {
    game.Restart();
}

bool game4::Verdict() {
    return AlternativeKeys<Key>([this](const std::optional<Key>& key) { return game.Check(key); },
                                Alternatives());
}

}  // namespace lessons::lesson16
