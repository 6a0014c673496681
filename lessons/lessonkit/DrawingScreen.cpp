/*
 * Sets up a drawing board from its config, which also picks what a restart clears.
 */
#include "lessons/lessonkit/DrawingScreen.h"

#include <utility>

namespace lessons {

DrawingScreen::DrawingScreen(Setup setup, Board config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void DrawingScreen::InitGame() {
    draw.InitDrawWithTools(Root(), config_.boardIndex, config_.defaultColorIndex);
}

void DrawingScreen::Restart() {
    // An empty text writes no trace line; the reset below runs either way.
    if (!config_.restartTrace.empty()) {
        Trace(config_.restartTrace);
    }
    if (config_.reset == Board::Reset::ClearBoard) {
        draw.ClearBoard();
    } else {
        draw.Restart();
    }
}

}  // namespace lessons
