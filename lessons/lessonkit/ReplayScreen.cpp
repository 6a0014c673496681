/*
 * Connects numbered buttons to clips of the same number.
 */
#include "lessons/lessonkit/ReplayScreen.h"

#include <utility>

#include "Korvane/Common.h"

namespace lessons {

ReplayScreen::ReplayScreen(Setup setup, Replay config)
    : RevealScreen(std::move(setup)), config_(std::move(config)) {}

void ReplayScreen::InitGame() {
    // The buttons are needed only while handlers are attached; the clips are kept for Play and
    // Restart.
    const std::vector<rt::ClipPtr> btns = Family(config_.buttons, config_.count);
    clips_ = Family(config_.clips, config_.count);
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &ReplayScreen::Play);
    }
}

void ReplayScreen::Play(rt::Clip& btn) {
    const int k = IndexOf(btn, config_.buttons);
    // Rejects -1 before the cast to an unsigned index. For btn1, k is 1: clips_[1] plays, with
    // step sound 2.
    if (k < 0 || static_cast<std::size_t>(k) >= clips_.size()) {
        return;
    }
    clips_[static_cast<std::size_t>(k)]->gotoAndPlay(2);
    if (config_.stepSound) {
        Service().PlayGameSd(true, setup().label, k + 1);
    }
}

void ReplayScreen::Restart() {
    Service().SetMcsFrame(clips_, 1);
    if (config_.stepSound) {
        Service().PlayGameSd(false);
    }
}

}  // namespace lessons
