/*
 * Sets up a painting mechanic with one cell for each key entry and picks its strict or any-colour
 * check by a setting at verdict time.
 */
#include "lessons/lessonkit/PaintScreen.h"

#include <utility>

namespace lessons {

PaintScreen::PaintScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void PaintScreen::InitGame() {
    game.InitGame(config_.cells, static_cast<int>(config_.key.size()), config_.colours, config_.key,
                  Root(), "btnC");
}

void PaintScreen::Restart() {
    game.Restart();
}

bool PaintScreen::Verdict() {
    return config_.anyColour ? game.CheckV2() : game.Check();
}

}  // namespace lessons
