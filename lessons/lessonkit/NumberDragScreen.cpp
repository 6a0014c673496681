/*
 * Sets up a number-drag mechanic and judges it by several keys.
 */
#include "lessons/lessonkit/NumberDragScreen.h"

#include <optional>
#include <utility>

namespace lessons {

NumberDragScreen::NumberDragScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void NumberDragScreen::InitGame() {
    game.Init("btn", "area", config_.labels, config_.key, Root(), config_.transform);
}

void NumberDragScreen::Restart() {
    game.Restart();
}

bool NumberDragScreen::Verdict() {
    // The callback takes an optional key so that one function serves both the mechanic's stored
    // key and the listed alternatives.
    return AlternativeKeys<Korvane::Games::Key>(
        [this](const std::optional<Korvane::Games::Key>& key) { return game.Check(key); },
        config_.alternatives);
}

}  // namespace lessons
