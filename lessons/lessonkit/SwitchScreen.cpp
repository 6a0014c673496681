/*
 * Forwards set-up, restart and verdict to the click mechanic, taking the item count from the key's
 * length and the gate from the clip color0.
 */
#include "lessons/lessonkit/SwitchScreen.h"

#include <utility>

namespace lessons {

SwitchScreen::SwitchScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void SwitchScreen::InitGame() {
    game.Init(config_.defaultFrame, config_.markFrame, config_.key,
              static_cast<int>(config_.key.size()), Root(), Need("color0"));
}

void SwitchScreen::Restart() {
    game.Restart();
}

bool SwitchScreen::Verdict() {
    return game.Check();
}

}  // namespace lessons
