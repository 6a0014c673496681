/*
 * Joins two tasks on one screen, marking cards and filling number areas, and passes them only
 * together. Verdict judges the marks first, then RowsAdd reads the numbers back from the areas'
 * texts. Restart resets both helpers.
 */
#include "lessons/lesson12/baobao.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"

namespace lessons::lesson12 {

using Korvane::Common;
using Korvane::Games::KeyEntry;

namespace {

// Cards 0, 3, 4, 7, 9 and 10 make more than 10: 9 + 3, 8 + 5, 7 + 4, 3 + 9, 5 + 8, 4 + 7.
const Korvane::Games::Key kMarks = {2, 1, 1, 2, 2, 1, 1, 2, 1, 2, 2, 1};
// Sets the number of areas only: the own check decides.
const Korvane::Games::Key kSums = {9, 3, 12, 8, 5, 13, 7, 4, 11};

}  // namespace

baobao::baobao() : Screen({.label = Common::lbBaobao, .title = true, .check = true}) {}

void baobao::InitGame() {
    game.Init("btnA", "area", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, kSums, Root(), false);
    gamea.Init(1, 2, kMarks, static_cast<int>(kMarks.size()), Root(), "btn");
}

void baobao::Restart() {
    game.Restart();
    gamea.Restart();
}

bool baobao::Verdict() {
    // Wrong marks end the check here, before any area text is written.
    if (!gamea.Check()) {
        return false;
    }
    game.Check();  // for its effect only: it writes every area text
    return RowsAdd();
}

bool baobao::RowsAdd() {
    const auto& areas = game.Areas();
    // Row r covers areas 3r to 3r + 2, so row 1 reads areas 3, 4 and 5.
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        std::array<int, 3> n{};
        for (std::size_t c = 0; c < 3; ++c) {
            const std::size_t i = 3 * r + c;
            const rt::ClipPtr txt = i < areas.size() ? areas[i]->childByName("txt") : nullptr;
            const auto value = KeyEntry::ParseWhole(txt ? txt->text() : std::string());
            if (!value) {
                return false;  // an empty area
            }
            // 9 + 4 = 13 adds up but fails in row 1, whose set lacks 9.
            if (std::find(kRows[r].begin(), kRows[r].end(), *value) == kRows[r].end()) {
                return false;
            }
            n[c] = *value;
        }
        // Membership alone would accept 12, 3, 9 in row 0; the sum rejects it, as 12 + 3 is not 9.
        if (n[0] + n[1] != n[2]) {
            return false;
        }
    }
    return true;
}

}  // namespace lessons::lesson12
