// Lesson 21: repeated addition. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. The keys are ours, chosen within the labels and copy
// limits; the placeholder art (assets/Volume8/lession21) draws beside each sentence its equal
// groups of dots, so that the key is the one answer.
#include "lessons/lesson21/lesson21.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson21/game1.h"
#include "lessons/lesson21/tanmi1.h"

namespace lessons::lesson21 {

using Korvane::Common;

// 8 + 8 + 8 = 24; 16 and 22 are the distractors.
baobao::baobao()
    : NumberDragScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {8, 8, 8, 16, 22, 24}, .key = {8, 8, 8, 24}}) {}

// 5 + 5 + 5 = 15, 3 + 3 + 3 + 3 = 12; 4 and 9 are not needed.
game2::game2()
    : NumberCopyScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {3, 4, 5, 9, 12, 15},
                        .limits = std::vector<int>(6, 9),
                        .key = {5, 5, 5, 15, 3, 3, 3, 3, 12}}) {}

// Two groups of 4 make 8, four groups of 2 make 8: each pair is "in each group", "altogether".
game3::game3()
    : NumberCopyScreen(
          {.label = Common::lbGame3,
           .prev = Common::lbGame2,
           .next = Common::lbGame4,
           .check = true},
          {.labels = {2, 3, 4, 6, 7, 8}, .limits = std::vector<int>(6, 4), .key = {4, 8, 2, 8}}) {}

// 3 + 3 + 3 = 9, 4 + 4 + 4 = 12, 2 + 2 + 2 + 2 + 2 = 10, 5 + 5 + 5 = 15; 6 and 7 are not
// needed, and 2 is needed five times, its limit.
game4::game4()
    : NumberCopyScreen({.label = Common::lbGame4,
                        .prev = Common::lbGame3,
                        .next = Common::lbGame5,
                        .check = true},
                       {.labels = {2, 3, 4, 5, 6, 7, 9, 10, 12, 15},
                        .limits = std::vector<int>(10, 5),
                        .key = {3, 3, 3, 9, 4, 4, 4, 12, 2, 2, 2, 2, 2, 10, 5, 5, 5, 15}}) {}

// 10 + 10 + 10 + 10 = 40; 20 and 30 are not needed.
game5::game5()
    : NumberCopyScreen({.label = Common::lbGame5,
                        .prev = Common::lbGame4,
                        .next = Common::lbGame6,
                        .check = true},
                       {.labels = {10, 20, 30, 40},
                        .limits = std::vector<int>(4, 5),
                        .key = {10, 10, 10, 10, 40}}) {}

// 4 + 4 + 4 = 12: 4 is needed three times, its limit.
game6::game6()
    : NumberCopyScreen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true},
                       {.labels = {4, 5, 6, 7, 8, 9, 10, 11, 12},
                        .limits = std::vector<int>(9, 3),
                        .key = {4, 4, 4, 12}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson21.baobao");
    RegisterScreen<game1>(registry, "lesson21.game1");
    RegisterScreen<game2>(registry, "lesson21.game2");
    RegisterScreen<game3>(registry, "lesson21.game3");
    RegisterScreen<game4>(registry, "lesson21.game4");
    RegisterScreen<game5>(registry, "lesson21.game5");
    RegisterScreen<game6>(registry, "lesson21.game6");
    RegisterScreen<tanmi1>(registry, "lesson21.tanmi1");
}

}  // namespace lessons::lesson21
