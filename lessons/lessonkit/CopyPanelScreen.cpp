#include "lessons/lessonkit/CopyPanelScreen.h"

#include <utility>

namespace lessons {

CopyPanelScreen::CopyPanelScreen(Setup setup, Panel config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void CopyPanelScreen::InitGame() {
    game.InitGame(config_.count, "btn", config_.limits, Root(), config_.scales, config_.rotate,
                  config_.labels, config_.setTop);
    // Panel screens reset once more after configuring, so they start with the panel hidden.
    game.Restart();
}

void CopyPanelScreen::Restart() {
    game.Restart();
}

}  // namespace lessons
