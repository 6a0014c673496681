/*
 * Sets up an assembly puzzle without giving the mechanic a key. The verdict hands it the screen's
 * keys one by one, each judged by the same configured placement test.
 */
#include "lessons/lessonkit/PuzzleScreen.h"

#include <utility>

namespace lessons {

PuzzleScreen::PuzzleScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void PuzzleScreen::InitGame() {
    game.InitGame(config_.pieces, "btn", config_.areas, Root(), {}, config_.rotate, config_.snap);
}

void PuzzleScreen::Restart() {
    game.Restart();
}

bool PuzzleScreen::Verdict() {
    using Korvane::Games::Key;
    return AnyKey(
        [this](const Key& key) {
            return config_.test == Game::Test::Shape ? game.Check(key) : game.Check3(key);
        },
        config_.keys);
}

}  // namespace lessons
