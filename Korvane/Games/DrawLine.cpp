/*
 * Draws straight lines that stretch from a starting point to the moving pointer. InitLine sets
 * style and container, StartDraw adds a clip and listens to the stage, and each move goes through
 * Redraw until StopLine drops the listener. Clips are held by weak pointers, so each use locks
 * them first and does nothing if they are gone.
 */
#include "Korvane/Games/DrawLine.h"

#include "runtime/runtime.h"

namespace Korvane::Games {

void DrawLine::InitLine(double thickness, rt::Rgb colour, const rt::ClipPtr& container) {
    lines_.clear();
    thickness_ = thickness;
    colour_ = colour;
    // Calling again with the same container only resets list and style; its removal listener is
    // kept, not added twice.
    if (container_.lock() != container) {
        containerListeners_.RemoveAll();
        container_ = container;
        containerListeners_.Add(container, rt::events::kRemovedFromStage,
                                [this](rt::Event&) { StopLine(); });
    }
}

void DrawLine::StartDraw() {
    const rt::ClipPtr container = container_.lock();
    if (!container) {
        return;
    }
    // Ends the previous line's tracking, so only one line follows the pointer at a time.
    moveListeners_.RemoveAll();
    auto line = std::make_shared<rt::Clip>();
    line->setMouseEnabled(false);
    line->setMouseChildren(false);
    container->addChild(line);
    current_ = line;
    lines_.push_back(line);
    rt::Runtime* runtime = container->runtime();
    start_ = runtime ? runtime->pointer() : rt::Point{};
    // Off the stage no pointer position can be read: the line stays empty.
    if (runtime && container->onStage()) {
        // Listening on the stage, not the container, keeps the line following when the pointer is
        // outside the container's content.
        moveListeners_.Add(runtime->stagePtr(), rt::events::kMouseMove, [this](rt::Event& e) {
            if (const auto* pointer = dynamic_cast<const rt::PointerEvent*>(&e)) {
                Redraw(pointer->stagePoint());
            }
        });
    }
}

void DrawLine::StopLine() {
    // Before InitLine nothing is drawing, so this is a no-op then.
    moveListeners_.RemoveAll();
}

void DrawLine::Redraw(rt::Point to) {
    const rt::ClipPtr line = current_.lock();
    if (!line) {
        return;
    }
    // Stage coordinates serve as the container's: the screen root sits at the stage origin.
    rt::Graphics& g = line->graphics();
    // Without the clear, every move would add another segment from the start point.
    g.clear();
    g.lineStyle(thickness_, colour_, 1);
    g.moveTo(start_.x, start_.y);
    g.lineTo(to.x, to.y);
}

void DrawLine::Remove(rt::Clip& container, const rt::ClipPtr& line) {
    // Only the current line can be following the pointer, so removing an older one leaves a
    // drawing in progress alone.
    if (line == current_.lock()) {
        moveListeners_.RemoveAll();
    }
    container.removeChild(*line);
}

void DrawLine::ClearLines() {
    const rt::ClipPtr container = container_.lock();
    if (!container) {
        return;
    }
    // Entries are emptied but not erased: after clearing three lines the list still has three, and
    // the next three ClearLastLine calls each pop an empty one.
    for (std::weak_ptr<rt::Clip>& entry : lines_) {
        const rt::ClipPtr line = entry.lock();
        if (line && container->isChild(*line)) {
            Remove(*container, line);
            entry.reset();
        }
    }
}

void DrawLine::DelLine(const rt::ClipPtr& shape) {
    const rt::ClipPtr container = container_.lock();
    // The child test covers a shape already removed or held by another parent. The list is not
    // touched here.
    if (container && shape && container->isChild(*shape)) {
        Remove(*container, shape);
    }
}

void DrawLine::ClearLastLine() {
    if (lines_.empty()) {
        return;
    }
    const rt::ClipPtr line = lines_.back().lock();
    lines_.pop_back();
    // An expired entry gives a null line, which DelLine ignores.
    DelLine(line);
}

}  // namespace Korvane::Games
