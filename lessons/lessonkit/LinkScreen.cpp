/*
 * Sets up a link mechanic from the screen's stored key, then forwards restart and verdict to that
 * same mechanic.
 */
#include "lessons/lessonkit/LinkScreen.h"

#include <utility>

namespace lessons {

LinkScreen::LinkScreen(Setup setup, Korvane::Games::Key key)
    : Screen(std::move(setup)), key_(std::move(key)) {}

void LinkScreen::InitGame() {
    game.Init("btn", key_, Root());
}

void LinkScreen::Restart() {
    game.InitState();
}

bool LinkScreen::Verdict() {
    return game.Check();
}

}  // namespace lessons
