#include "Korvane/Games/DragGesture.h"

#include "runtime/runtime.h"

namespace Korvane::Games {

void DragGesture::Attach(const rt::ClipPtr& piece, Handler onDrop, Handler onPress) {
    if (!piece) {
        return;
    }
    auto p = std::make_unique<Piece>();
    p->clip = piece;
    p->onDrop = std::move(onDrop);
    p->onPress = std::move(onPress);
    Piece* raw = p.get();
    pieces_.push_back(std::move(p));
    listeners_.Add(piece, rt::events::kMouseDown, [this, raw](rt::Event&) { Press(*raw); });
}

void DragGesture::DetachAll() {
    listeners_.RemoveAll();
    pieces_.clear();
}

bool DragGesture::Pressed(const rt::Clip& piece) const {
    for (const auto& p : pieces_) {
        if (p->clip.lock().get() == &piece) {
            return p->release != 0;
        }
    }
    return false;
}

void DragGesture::Press(Piece& p) {
    rt::ClipPtr clip = p.clip.lock();
    if (!clip) {
        return;
    }
    if (p.onPress) {
        p.onPress(*clip);
    }
    clip->startDrag(false);
    // A drag that ended without its release (another drag took over, the screen stopped)
    // leaves its listener in place; the new press reuses it rather than adding a second.
    if (p.release == 0) {
        p.release = listeners_.Add(clip, rt::events::kMouseUp,
                                   [this, raw = &p](rt::Event&) { Release(*raw); });
    }
}

void DragGesture::Release(Piece& p) {
    rt::ClipPtr clip = p.clip.lock();
    if (!clip) {
        return;
    }
    clip->stopDrag();
    listeners_.Remove(*clip, p.release);
    p.release = 0;
    if (p.onDrop) {
        p.onDrop(*clip);
    }
}

}  // namespace Korvane::Games
