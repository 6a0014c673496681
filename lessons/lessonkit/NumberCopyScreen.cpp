/*
 * Feeds labels, copy limits and key to the copying mechanic once at set-up; restart and verdict
 * then work on what that mechanic holds.
 */
#include "lessons/lessonkit/NumberCopyScreen.h"

#include <utility>

namespace lessons {

NumberCopyScreen::NumberCopyScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void NumberCopyScreen::InitGame() {
    game.Init("btn", "area", config_.labels, config_.limits, config_.key, Root());
}

void NumberCopyScreen::Restart() {
    game.Restart();
}

bool NumberCopyScreen::Verdict() {
    return game.Check();
}

}  // namespace lessons
