#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/cairo_ptr.h"
#include "app/damage.h"
#include "app/text_layout.h"
#include "runtime/clip.h"
#include "runtime/module.h"

namespace app {

// What one frame changed in its target.
struct FrameDamage {
    bool full = false;             // every pixel was drawn again
    std::vector<PixelRect> rects;  // the pixels drawn, disjoint; empty when nothing changed
};

// The renderer's record of one clip's own drawing in a frame, as the next frame compares it.
struct DrawnRecord {
    const rt::Clip* clip = nullptr;  // identity only: never dereferenced later
    std::uint64_t print = 0;         // everything its drawing depends on
    PixelRect box;                   // the pixels it may touch
};

// Draws a display tree with cairo: the symbols' shapes, runtime lines and text fields, with
// each clip's transform, alpha, colour transform and visibility, anti-aliased. It needs no
// window, so tests render offscreen. Frame after frame it redraws only what changed: it keeps,
// for each clip that draws, a fingerprint of its drawing and the pixels it may touch.
class Renderer {
  public:
    using Report = std::function<void(const std::string&)>;

    explicit Renderer(Report report = {});

    // Fills the stage's background and draws `stage` and its subtree; `scale` maps stage
    // coordinates to the pixels of the target, whose origin is the stage's top-left corner.
    void render(cairo_t* cr, const rt::Clip& stage, const rt::StageInfo& info, double scale = 1);
    // A new image of the stage, its size times `scale`.
    SurfacePtr renderImage(const rt::Clip& stage, const rt::StageInfo& info, double scale = 1);

    // Draws the stage into `target`, the window's picture of the stage (the stage scaled to
    // the target's size): only the rectangles that changed since the previous frame, or
    // everything when `full`, when the target or the stage's size or background changed, or
    // when the changes cover most of it.
    FrameDamage renderFrame(cairo_surface_t* target, const rt::Clip& stage,
                            const rt::StageInfo& info, bool full = false);

  private:
    TextLayoutCache text_;
    // The previous frame drawn by renderFrame.
    struct FrameState {
        const cairo_surface_t* target = nullptr;
        int width = 0;
        int height = 0;
        rt::StageInfo info;
        std::vector<DrawnRecord> drawn;
    };
    FrameState last_;
    SurfacePtr band_;  // where a changed rectangle is drawn before it is copied
};

}  // namespace app
