/*
 * Gives the link mechanic its key and the clip color0 at set-up, then leaves restart and verdict
 * to that mechanic's state.
 */
#include "lessons/lessonkit/GatedLinkScreen.h"

#include <utility>

namespace lessons {

GatedLinkScreen::GatedLinkScreen(Setup setup, Korvane::Games::Key key)
    : Screen(std::move(setup)), key_(std::move(key)) {}

void GatedLinkScreen::InitGame() {
    game.Init("btn", key_, Root(), Need("color0"));
}

void GatedLinkScreen::Restart() {
    game.InitState();
}

bool GatedLinkScreen::Verdict() {
    return game.Check();
}

}  // namespace lessons
