#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/cairo_ptr.h"
#include "app/text_layout.h"
#include "runtime/clip.h"
#include "runtime/module.h"

namespace app {

// Draws a display tree with cairo: the symbols' shapes, runtime lines and text fields, with
// each clip's transform, alpha, colour transform and visibility, anti-aliased. It needs no
// window, so tests render offscreen.
class Renderer {
  public:
    using Report = std::function<void(const std::string&)>;

    explicit Renderer(Report report = {});

    // Fills the stage's background and draws `stage` and its subtree; `scale` maps stage
    // coordinates to the pixels of the target, whose origin is the stage's top-left corner.
    void render(cairo_t* cr, const rt::Clip& stage, const rt::StageInfo& info, double scale = 1);
    // A new image of the stage, its size times `scale`.
    SurfacePtr renderImage(const rt::Clip& stage, const rt::StageInfo& info, double scale = 1);

    // A fingerprint of everything render() draws from the tree: equal fingerprints give equal
    // pictures, so a frame in which nothing changed need not be drawn again.
    static std::uint64_t signature(const rt::Clip& stage);

  private:
    TextLayoutCache text_;
};

}  // namespace app
