#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/cairo_ptr.h"

namespace app {

// The fonts text is drawn with, found through fontconfig: a preferred sans-serif list with
// per-character fallback, so that Latin labels and CJK labels such as "二" both render.
class FontSet {
  public:
    using Report = std::function<void(const std::string&)>;

    explicit FontSet(Report report = {});
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face to draw `codepoint` with: the first font of the list that has it, else the
    // first font (drawing a missing-glyph box); nullptr only when there is no font at all.
    cairo_font_face_t* faceFor(char32_t codepoint, bool bold);
    // The first font of the list; its metrics set the line height.
    cairo_font_face_t* primary(bool bold);
    // An unhinted scaled font of `face` at `size` with the identity transform, for layout.
    cairo_scaled_font_t* scaledFont(cairo_font_face_t* face, double size);

  private:
    struct Font;
    struct Family;
    Family& family(bool bold);
    cairo_font_face_t* faceOf(Family& family, std::size_t index);

    Report report_;
    struct Config;
    std::unique_ptr<Config> config_;
    std::unique_ptr<Family> regular_;
    std::unique_ptr<Family> bold_;
    std::set<char32_t> reportedMissing_;
    std::map<std::pair<cairo_font_face_t*, double>, ScaledFontPtr> scaled_;
};

}  // namespace app
