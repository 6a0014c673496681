/*
 * Stamps draggable copies from palette items and keeps count of them per item. A press on an item
 * goes to Press, which creates the copy, lets the owner dress it through onMade_, starts its drag
 * and wires its later presses and releases to the owner's handlers. Restart undoes all of this.
 */
#include "Korvane/Games/CopyPalette.h"

#include "Korvane/Common.h"
#include "Korvane/Games/Items.h"
#include "runtime/runtime.h"

namespace Korvane::Games {

void CopyPalette::Configure(Setup setup, const Report& report, Made onMade, CopyHandler onPress,
                            CopyHandler onRelease) {
    setup_ = std::move(setup);
    report_ = report;
    onMade_ = std::move(onMade);
    onPress_ = std::move(onPress);
    onRelease_ = std::move(onRelease);
    counts_.assign(setup_.items.size(), 0);
    for (const rt::ClipPtr& item : setup_.items) {
        // A weak pointer, so the handler does not itself keep the item alive.
        std::weak_ptr<rt::Clip> weak = item;
        itemListeners_.Add(item, rt::events::kMouseDown, [this, weak](rt::Event&) {
            if (rt::ClipPtr it = weak.lock()) {
                Press(it);
            }
        });
    }
}

void CopyPalette::Press(const rt::ClipPtr& item) {
    const std::optional<int> index = Items::IndexOf(*item, setup_.prefix);
    if (!index || static_cast<std::size_t>(*index) >= counts_.size()) {
        return;
    }
    const auto k = static_cast<std::size_t>(*index);
    // With limits {2}, item 0 gives two copies and is hidden by the second press, while item 1 has
    // no limit and gives none.
    if (k >= setup_.limits.size() || counts_[k] >= setup_.limits[k]) {
        return;
    }
    rt::ClipPtr copy = setup_.common->CopyItem(item, "", setup_.host);
    // A failed copy returns before the count goes up, so it uses up none of the limit.
    if (!copy) {
        report_.Fail("cannot copy " + item->name());
        return;
    }
    copies_.push_back(copy);
    if (++counts_[k] >= setup_.limits[k]) {
        item->setVisible(false);
    }
    if (onMade_) {
        onMade_(*copy, *item);
    }
    if (setup_.placeAtPointer) {
        copy->setPosition(setup_.host->mousePosition());
    }
    // The press that made the copy goes on as its drag.
    copy->startDrag(true);

    // The raw pointer holds because copies_ owns the copy until Restart, which removes these
    // listeners before it clears the list.
    rt::Clip* raw = copy.get();
    copyListeners_.Add(copy, rt::events::kMouseDown, [this, raw](rt::Event&) {
        if (onPress_) {
            onPress_(*raw);
        }
    });
    copyListeners_.Add(copy, rt::events::kMouseUp, [this, raw](rt::Event&) {
        if (onRelease_) {
            onRelease_(*raw);
        }
    });
}

void CopyPalette::SetCurrent(const rt::Clip& copy) {
    for (const rt::ClipPtr& c : copies_) {
        if (c.get() == &copy) {
            current_ = c;
            return;
        }
    }
}

void CopyPalette::Restart() {
    current_.reset();
    counts_.assign(setup_.items.size(), 0);
    for (const rt::ClipPtr& item : setup_.items) {
        item->setVisible(true);
    }
    rt::Runtime* runtime = report_.Runtime();
    for (const rt::ClipPtr& copy : copies_) {
        // A copy taken away in mid-drag must not keep following the pointer.
        if (runtime && runtime->dragged() == copy.get()) {
            copy->stopDrag();
        }
        // Must come before copies_.clear(), since the handlers hold raw pointers to the copies.
        copyListeners_.RemoveOn(*copy);
    }
    if (setup_.host) {
        setup_.common->ClearMcChildren(setup_.host);
    }
    copies_.clear();
}

}  // namespace Korvane::Games
