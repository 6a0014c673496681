#include "Korvane/Games/Drag_Free_Copy_Tanmi3.h"

#include <cmath>

#include "Korvane/Games/Items.h"
#include "runtime/runtime.h"

namespace Korvane::Games {

void Drag_Free_Copy_Tanmi3::InitGame(int btnCount, const std::string& btnName,
                                     const std::vector<int>& _limits, const rt::ClipPtr& container,
                                     const std::optional<std::vector<double>>& _scales,
                                     double rotateTri, const std::optional<Labels>& btnTxts,
                                     bool _isSetTop) {
    report_ = Report(container.get(), "Drag_Free_Copy_Tanmi3");
    // The panel's clips first, so that a missing one stops everything before the palette
    // comes alive.
    const Items items;
    rt::ClipPtr panelHost = items.Find(container, "panelHost");
    rt::ClipPtr bg = items.Find(panelHost, "bg");
    rt::ClipPtr menu = items.Find(container, "menu");
    rt::ClipPtr mcCover = items.Find(container, "mcCover");
    game_.InitGame(btnCount, btnName, _limits, container, _scales, rotateTri, btnTxts, _isSetTop);
    panelHost_ = std::move(panelHost);
    menu_ = std::move(menu);
    mcCover_ = std::move(mcCover);

    btnMenu_ = Items::Optional(container, "btnMenu");
    if (btnMenu_) {
        listeners_.Add(btnMenu_, rt::events::kClick,
                       [this](rt::Event&) { OpenMenu(!menu_->visible()); });
    }
    listeners_.Add(bg, rt::events::kMouseDown, [this](rt::Event&) { StartScroll(); });
    listeners_.Add(bg, rt::events::kMouseOut, [this](rt::Event&) { StopScroll(); });
    // The runtime routes the release of a drag to the dragged clip, the panel, wherever the
    // pointer is; a release over bg reaches the panel too, by bubbling.
    listeners_.Add(panelHost_, rt::events::kMouseUp, [this](rt::Event&) { StopScroll(); });
    configured_ = true;
    Restart();
}

void Drag_Free_Copy_Tanmi3::StartScroll() {
    // Bounds taken at the press: x may move by 1 unit, y from T to T + |T|, T being the
    // cover's height less the panel's.
    const double t = mcCover_->height() - panelHost_->height();
    panelHost_->startDrag(false, rt::Rect{panelHost_->x(), t, 1, std::abs(t)});
}

void Drag_Free_Copy_Tanmi3::StopScroll() {
    rt::Runtime* runtime = report_.Runtime();
    if (runtime && runtime->dragged() == panelHost_.get()) {
        panelHost_->stopDrag();
    }
}

void Drag_Free_Copy_Tanmi3::OpenMenu(bool open) {
    menu_->setVisible(open);
    panelHost_->setVisible(open);
    // The button shows whether the panel is open: frame 2 open, frame 1 shut (a button of one
    // frame keeps it).
    if (btnMenu_) {
        btnMenu_->gotoAndStop(open ? 2 : 1);
    }
}

void Drag_Free_Copy_Tanmi3::Restart() {
    if (!configured_) {
        return;
    }
    game_.Restart();
    OpenMenu(false);
}

}  // namespace Korvane::Games
