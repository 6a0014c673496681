/*
 * Looks up one clip in InitGame and keeps it, so that Restart can play it again.
 */
#include "lessons/lesson14/qingjing.h"

#include "Korvane/Common.h"

namespace lessons::lesson14 {

using Korvane::Common;

qingjing::qingjing() : Screen({.label = Common::lbQingjing, .title = true}) {}

void qingjing::InitGame() {
    mc = Need("mc");
}

void qingjing::Restart() {
    mc->gotoAndPlay(1);
}

}  // namespace lessons::lesson14
