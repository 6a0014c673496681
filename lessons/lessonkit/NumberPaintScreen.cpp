/*
 * Runs a number drag and a colouring side by side on one root.
 */
#include "lessons/lessonkit/NumberPaintScreen.h"

#include <utility>

namespace lessons {

NumberPaintScreen::NumberPaintScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void NumberPaintScreen::InitGame() {
    game.Init("btn", "area", config_.labels, config_.key, Root(), false);
    gamea.InitGame(config_.cells, static_cast<int>(config_.paint.size()), config_.colours,
                   config_.paint, Root(), config_.swatches);
}

void NumberPaintScreen::Restart() {
    game.Restart();
    gamea.Restart();
}

bool NumberPaintScreen::Verdict() {
    // The two checks are passed as callables, not results, so Both decides whether the colouring
    // check runs after the numbers.
    return Both([this] { return game.Check(); }, [this] { return gamea.Check(); });
}

}  // namespace lessons
