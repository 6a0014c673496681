/*
 * Passes the screen's setup, restart and verdict hooks straight to one Click_Diff member.
 */
#include "lessons/lesson24/baobao.h"

#include "Korvane/Common.h"

namespace lessons::lesson24 {

using Korvane::Common;

baobao::baobao() : Screen({.label = Common::lbBaobao, .title = true, .check = true}) {}

void baobao::InitGame() {
    // kItems counts clips, not pairs: 10 clips make 5 pairs.
    game.InitGame("btn", kItems, Root());
}

void baobao::Restart() {
    game.Restart();
}

bool baobao::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson24
