#pragma once

#include <memory>
#include <vector>

#include "Korvane/Games/Listeners.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// The link lines: a rubber-band line from where the pointer was when it started to wherever the
// pointer moves on the stage, until it is stopped; then it stays as the drawn link. Each line
// is a clip of its own on top of the container, taking no pointer input, so clicks reach the
// link points below. The container owns the line clips; this class only names them.
//
// A line still being drawn stops when the container leaves the stage (its screen has gone),
// and every listener goes with this object.
class DrawLine {
  public:
    DrawLine() = default;
    DrawLine(const DrawLine&) = delete;
    DrawLine& operator=(const DrawLine&) = delete;

    // A new, empty line list (no line is removed from any container) with this style.
    void InitLine(double thickness, rt::Rgb colour, const rt::ClipPtr& container);
    // A new empty line on top of the container, starting at the pointer; it follows every
    // pointer move until StopLine.
    void StartDraw();
    // The current line keeps what it shows; nothing before InitLine.
    void StopLine();
    // Removes every listed line still in the container; the list keeps its length.
    void ClearLines();
    rt::ClipPtr GetCrtLine() const { return current_.lock(); }
    // Removes `shape` when it is a child of the container.
    void DelLine(const rt::ClipPtr& shape);
    // Removes the line started last and drops it from the list.
    void ClearLastLine();

    bool Drawing() const { return moveListeners_.Size() > 0; }
    // The list, in the order the lines were started; entries may be empty.
    const std::vector<std::weak_ptr<rt::Clip>>& Lines() const { return lines_; }

  private:
    void Redraw(rt::Point to);
    // Removes the line from the container; the current line stops following the pointer.
    void Remove(rt::Clip& container, const rt::ClipPtr& line);

    std::weak_ptr<rt::Clip> container_;
    double thickness_ = 0;
    rt::Rgb colour_ = 0;
    rt::Point start_;
    std::weak_ptr<rt::Clip> current_;
    std::vector<std::weak_ptr<rt::Clip>> lines_;
    Listeners containerListeners_;  // leaving the stage
    Listeners moveListeners_;       // stage pointer moves, only while drawing
};

}  // namespace Korvane::Games
