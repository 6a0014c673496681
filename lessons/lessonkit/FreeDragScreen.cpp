/*
 * Hands the stored piece count, scales and turning options to the drag mechanic at set-up, and
 * leaves every restart to it.
 */
#include "lessons/lessonkit/FreeDragScreen.h"

#include <utility>

namespace lessons {

FreeDragScreen::FreeDragScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void FreeDragScreen::InitGame() {
    game.InitGame(config_.count, "btn", Root(), config_.scales, config_.rotate,
                  config_.resetRotation);
}

void FreeDragScreen::Restart() {
    game.Restart();
}

}  // namespace lessons
