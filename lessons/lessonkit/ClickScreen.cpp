/*
 * Keeps a config row and feeds it to the click mechanic, which also handles restart and verdict.
 */
#include "lessons/lessonkit/ClickScreen.h"

#include <utility>

namespace lessons {

ClickScreen::ClickScreen(Setup setup, Game config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void ClickScreen::InitGame() {
    // The picture count is the key's length: three entries, three pictures.
    game.Init(config_.defaultFrame, config_.markFrame, config_.key,
              static_cast<int>(config_.key.size()), Root(), Need("color0"));
}

void ClickScreen::Restart() {
    game.Restart();
}

bool ClickScreen::Verdict() {
    return game.Check();
}

}  // namespace lessons
