// Lesson 1: shapes and puzzles. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. The placeholder art (assets/Volume8/lession1) gives every
// piece the colour and shape of its one outline, so that each key is the one answer; pieces
// that the keys let swap are drawn alike.
#include "lessons/lesson01/lesson01.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson01/tanmi1.h"

namespace lessons::lesson01 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

// game2: pieces 0 and 3 on their own areas, 1 and 2 either way round, 4, 5 and 6 in any order.
std::vector<Key> Game2Keys() {
    const int threes[6][3] = {{4, 5, 6}, {4, 6, 5}, {5, 4, 6}, {5, 6, 4}, {6, 4, 5}, {6, 5, 4}};
    std::vector<Key> keys;
    for (const auto& pair : {std::vector<int>{1, 2}, std::vector<int>{2, 1}}) {
        for (const auto& three : threes) {
            keys.push_back({0, pair[0], pair[1], 3, three[0], three[1], three[2]});
        }
    }
    return keys;
}

}  // namespace

baobao::baobao()
    : PlaceScreen({.label = Common::lbBaobao, .title = true, .check = true},
                  {.pieces = "btn",
                   .areas = "area",
                   .key = {0, 1, 2, 3, 4, 5},
                   .alternatives = {{1, 0, 2, 3, 4, 5}}}) {}

qingjing::qingjing()
    : FreeDragScreen({.label = Common::lbQingjing, .title = true}, {.count = 26, .rotate = 15}) {}

tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 10,
                       .limits = {2, 4, 2, 1, 2, 2, 1, 1, 1, 2},
                       .scales = std::vector<double>{1, 1.2},
                       .rotate = 45}) {}

game1::game1()
    : PuzzleScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.pieces = 7, .areas = 7, .snap = true, .keys = {{0, 1, 2, 3, 4, 5, 6}}}) {}

game2::game2()
    : PuzzleScreen({.label = Common::lbGame2,
                    .prev = Common::lbGame1,
                    .next = Common::lbGame3,
                    .check = true},
                   {.pieces = 7,
                    .areas = 7,
                    .snap = false,
                    .test = Game::Test::Overlap,
                    .keys = Game2Keys()}) {}

game3::game3()
    : PlaceScreen({.label = Common::lbGame3,
                   .prev = Common::lbGame2,
                   .next = Common::lbGame4,
                   .check = true},
                  {.pieces = "btn", .areas = "area", .key = {0, 1, 2, 3, 4, 5}}) {}

game4::game4()
    : PlaceScreen({.label = Common::lbGame4, .prev = Common::lbGame3, .check = true},
                  {.pieces = "btn", .areas = "area", .key = {0, 1, 2, 3, 4, 5, 6}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson01.baobao");
    RegisterScreen<qingjing>(registry, "lesson01.qingjing");
    RegisterScreen<tanmi1>(registry, "lesson01.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson01.tanmi2");
    RegisterScreen<game1>(registry, "lesson01.game1");
    RegisterScreen<game2>(registry, "lesson01.game2");
    RegisterScreen<game3>(registry, "lesson01.game3");
    RegisterScreen<game4>(registry, "lesson01.game4");
}

}  // namespace lessons::lesson01
