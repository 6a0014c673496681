/*
 * Sets up a piece-placing mechanic from the configured name prefixes and judges it by its stored
 * key, then by the alternatives in config_, which the mechanic never receives at set-up.
 */
#include "lessons/lessonkit/PlaceScreen.h"

#include <optional>
#include <utility>

namespace lessons {

PlaceScreen::PlaceScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void PlaceScreen::InitGame() {
    game.Init(config_.pieces, config_.areas, config_.key, Root(), config_.count);
}

void PlaceScreen::Restart() {
    game.Restart();
}

bool PlaceScreen::Verdict() {
    return AlternativeKeys(
        [this](const std::optional<Korvane::Games::Key>& key) { return game.Check(key); },
        config_.alternatives);
}

}  // namespace lessons
