/*
 * Sets up a board of free pieces over fixed areas, optionally snapping a released piece onto an
 * area, and offers three ways to judge the result. Dragging and rotation belong to the
 * `FreePieces` core, while the areas are kept here and shared by the drop hook and the checks.
 * Each check first passes through KeyFor, which refuses to go on without a finished setup and a
 * key.
 */
#include "Korvane/Games/Drag_Free_NoCopy_PinBanV5.h"

#include "Korvane/Games/HitTests.h"
#include "Korvane/Games/Items.h"
#include "Korvane/Games/PieceChecks.h"

namespace Korvane::Games {

void Drag_Free_NoCopy_PinBanV5::InitGame(int btnCount, const std::string& btnName, int areaCount,
                                         const rt::ClipPtr& container, std::vector<double> _scales,
                                         double rotateTri, bool isClose) {
    report_ = Report(container.get(), "Drag_Free_NoCopy_PinBanV5");
    const Report& report = report_;
    if (btnCount < 0 || areaCount < 0) {
        report.Fail("negative count " + std::to_string(btnCount) + ", " +
                    std::to_string(areaCount));
        return;
    }
    // Every lookup before anything is attached: pieces first, then the areas.
    const Items items;
    // The result is dropped on purpose: the call is made for its exception when a piece is
    // missing, before the core attaches anything.
    items.Family(container, btnName, btnCount);
    std::vector<rt::ClipPtr> areas = items.Family(container, "area", areaCount);
    isClose_ = isClose;
    // The hook reads `isClose_` and `areas_` at each release, not at setup, so it sees the areas
    // stored further down. A piece that no area holds stays where it was released.
    auto onDrop = [this](rt::Clip& piece) {
        if (!isClose_) {
            return;
        }
        if (const auto hit = HitTests::FirstHolding(areas_, piece, HitTests::Test::Shape)) {
            HitTests::SnapOnto(piece, *areas_[*hit]);
        }
    };
    if (!core_.Configure(report, btnCount, btnName, container, std::move(_scales), rotateTri,
                         onDrop)) {
        return;
    }
    areas_ = std::move(areas);
    configured_ = true;
    Restart();
}

void Drag_Free_NoCopy_PinBanV5::Restart() {
    if (configured_) {
        core_.Restart(true);
    }
}

// Returns a pointer into the caller's optional, valid only as long as that argument lives; the
// checks use it within the same call. Null means the failure is already reported, and their `key
// &&` turns it into false.
const Key* Drag_Free_NoCopy_PinBanV5::KeyFor(const std::optional<Key>& ans,
                                             const char* check) const {
    if (!configured_) {
        report_.Fail("not configured");
        return nullptr;
    }
    if (!ans) {
        report_.Fail(std::string(check) + " needs a key");
        return nullptr;
    }
    return &*ans;
}

bool Drag_Free_NoCopy_PinBanV5::Check(const std::optional<Key>& ans) {
    const Key* key = KeyFor(ans, "Check");
    return key && PieceChecks::AreaHoldsPiece(report_, core_.Btns(), areas_, *key,
                                              PieceChecks::Hold::Shape);
}

bool Drag_Free_NoCopy_PinBanV5::Check3(const std::optional<Key>& ans) {
    const Key* key = KeyFor(ans, "Check3");
    return key && PieceChecks::AreaHoldsPiece(report_, core_.Btns(), areas_, *key,
                                              PieceChecks::Hold::Overlap);
}

bool Drag_Free_NoCopy_PinBanV5::Check2(const std::optional<Key>& ans) {
    const Key* key = KeyFor(ans, "Check2");
    return key && PieceChecks::AnyPieceOnArea(report_, core_.Btns(), areas_, *key);
}

}  // namespace Korvane::Games
