#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "runtime/shape.h"

namespace app {

struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

// A text field's text, shaped and broken into lines, placed in the field's local coordinates.
struct TextLayout {
    GObjectPtr<PangoLayout> layout;  // null when there is nothing to draw
    double x = 0;                    // where the layout's top-left corner goes in the field
    double y = 0;
    // The ink of its glyphs relative to the field's box origin, measured once when laid out;
    // none when nothing is inked.
    std::optional<rt::Rect> ink;

    // Draws the text with the current source, in the field's local coordinates.
    void draw(cairo_t* cr) const;
};

// Lays out text fields with Pango: lines split at line breaks, no wrapping, a 2-pixel gutter
// inside the box, aligned left, centred or right, top first; Latin labels in DejaVu Sans, Han
// characters from WenQuanYi, anything else from whatever sans-serif font covers it. Layouts are
// cached by their inputs, since the same labels are drawn every frame.
class TextLayoutCache {
  public:
    using Report = std::function<void(const std::string&)>;

    explicit TextLayoutCache(Report report = {});
    const TextLayout& layout(const rt::TextField& field);

  private:
    TextLayout build(const rt::TextField& field);
    void reportMissingGlyphs(PangoLayout* layout);

    Report report_;
    GObjectPtr<PangoFontMap> fontMap_;
    GObjectPtr<PangoContext> context_;
    std::unordered_map<std::string, TextLayout> cache_;
    std::set<gunichar> reportedMissing_;
};

}  // namespace app
