/*
 * Runs a drag-and-match activity without a mechanic. SetUp collects the clips once, Drop snaps a
 * released piece onto the places it overlaps, and panduan judges from where the pieces stand at
 * that moment, so no record of drops is kept.
 */
#include "lessons/lessonkit/MatchDragScreen.h"

#include <string>
#include <utility>

#include "Korvane/Common.h"
#include "Korvane/Games/HitTests.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/NamedFields.h"

namespace lessons {

using Korvane::Games::HitTests;

MatchDragScreen::MatchDragScreen(Setup setup, Board board)
    : Screen(std::move(setup)), board_(board) {}

std::optional<int> MatchDragScreen::KindNumber(const rt::Clip& clip) {
    const std::string& name = clip.symbolName();
    if (name.size() <= 2) {
        return std::nullopt;
    }
    // The first two characters are skipped unread: "mc12" gives 12, while "mc" is too short and
    // gives nullopt.
    return Korvane::Games::KeyEntry::ParseWhole(name.substr(2));
}

void MatchDragScreen::OnConstruct() {
    Root()->setFrameScript(1,
                           Bind([](Screen& self) { static_cast<MatchDragScreen&>(self).SetUp(); }));
}

void MatchDragScreen::SetUp() {
    if (ready_) {
        return;  // the root has one frame; should it loop, set-up still runs once
    }
    std::vector<rt::ClipPtr> pieces;
    std::vector<rt::ClipPtr> targets;
    for (int i = 1; i <= board_.targets; ++i) {
        targets.push_back(Need("b" + std::to_string(i)));
    }
    for (int i = 1; i <= board_.pieces; ++i) {
        pieces.push_back(Need("a" + std::to_string(i)));
    }
    // Set only after every lookup has returned, so a lookup that throws leaves the screen not
    // ready and both member lists empty.
    ready_ = true;
    targets_ = std::move(targets);
    pieces_ = std::move(pieces);
    for (const rt::ClipPtr& target : targets_) {
        target->setAlpha(0);
    }
    for (const rt::ClipPtr& piece : pieces_) {
        // The position is saved before dragging is attached, while the piece still stands at its
        // home.
        Korvane::Games::NamedFields::SavePos(*piece);
        gesture_.Attach(piece, [this](rt::Clip& p) { Drop(p); });
    }
}

void MatchDragScreen::Drop(rt::Clip& piece) {
    // Each place is tested against where the piece stands by then, so a chain of overlaps
    // ends on its last place.
    for (const rt::ClipPtr& target : targets_) {
        if (HitTests::Overlap(piece, *target)) {
            // The coordinates are copied unconverted, so piece and place must share one parent
            // coordinate space.
            piece.setX(target->x());
            piece.setY(target->y());
        }
    }
}

bool MatchDragScreen::panduan() const {
    bool any = false;
    for (const rt::ClipPtr& piece : pieces_) {
        for (const rt::ClipPtr& target : targets_) {
            if (!HitTests::Overlap(*piece, *target)) {
                continue;
            }
            const auto kind = KindNumber(*piece);
            // The test for an absent number comes first because two empty optionals compare equal
            // and would pass as a match.
            if (!kind || kind != KindNumber(*target)) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

bool MatchDragScreen::Verdict() {
    return panduan();
}

void MatchDragScreen::Restart() {
    Service().ResetBtnPos(pieces_);
}

}  // namespace lessons
