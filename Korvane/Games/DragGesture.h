#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Korvane/Games/Listeners.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// The drag gesture of pieces and number tiles. A press on the piece starts dragging it (the
// pointer's offset kept, no bounds) and attaches a release listener to the piece; the release
// (the runtime routes it to the dragged clip wherever the pointer is) stops the drag, detaches
// that listener and runs the drop rule. At most one release listener per piece, ever. Nothing
// locks a piece: it can be pressed again at any time.
//
//     gesture_.Attach(tile, [this](rt::Clip& t) { Drop(t); });
class DragGesture {
  public:
    using Handler = std::function<void(rt::Clip& piece)>;

    DragGesture() = default;
    DragGesture(const DragGesture&) = delete;
    DragGesture& operator=(const DragGesture&) = delete;
    ~DragGesture() = default;

    // onPress runs at the press before the drag starts (bring to top); onDrop at the release,
    // after the drag stopped and the release listener is gone.
    void Attach(const rt::ClipPtr& piece, Handler onDrop, Handler onPress = {});
    void DetachAll();
    // Whether the piece has a release pending (pressed, not yet released).
    bool Pressed(const rt::Clip& piece) const;

  private:
    struct Piece {
        std::weak_ptr<rt::Clip> clip;
        Handler onDrop;
        Handler onPress;
        rt::ListenerId release = 0;
    };
    void Press(Piece& p);
    void Release(Piece& p);

    std::vector<std::unique_ptr<Piece>> pieces_;
    // Declared last: its listeners point into pieces_ and must go first.
    Listeners listeners_;
};

}  // namespace Korvane::Games
