/*
 * Keeps a config row and feeds it to the counting mechanic, which also handles restart and
 * verdict.
 */
#include "lessons/lessonkit/CountScreen.h"

#include <utility>

namespace lessons {

CountScreen::CountScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void CountScreen::InitGame() {
    // A key of {2, 3} makes two groups, wanting two and three pieces.
    game.InitGame(config_.pieces, config_.areas, config_.count,
                  static_cast<int>(config_.key.size()), config_.key, Root(), config_.setTop);
}

void CountScreen::Restart() {
    game.Restart();
}

bool CountScreen::Verdict() {
    return game.Check();
}

}  // namespace lessons
