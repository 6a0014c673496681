/*
 * Pairs a judged number drag with a drawing board: both are set up and restarted together, but the
 * verdict asks the drag mechanic alone.
 */
#include "lessons/lessonkit/NumberDrawScreen.h"

#include <utility>

namespace lessons {

NumberDrawScreen::NumberDrawScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void NumberDrawScreen::InitGame() {
    game.Init("btn", "area", config_.labels, config_.key, Root(), false);
    draw.InitDrawWithTools(Root());
}

void NumberDrawScreen::Restart() {
    game.Restart();
    draw.UnableDraw();
}

bool NumberDrawScreen::Verdict() {
    return game.Check();
}

}  // namespace lessons
