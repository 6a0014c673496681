#pragma once

#include <cairo.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/shape.h"

namespace app {

class FontSet;

// A text field's glyphs, placed in the field's local coordinates: runs of one font each.
struct TextLayout {
    struct Run {
        cairo_font_face_t* face = nullptr;
        std::vector<cairo_glyph_t> glyphs;
    };
    std::vector<Run> runs;
    double size = 0;
};

// Lays out text fields: lines split at line breaks, no wrapping, a 2-pixel gutter inside the
// box, aligned left, centred or right, top first. Layouts are cached by their inputs, since the
// same labels are drawn every frame.
class TextLayoutCache {
  public:
    explicit TextLayoutCache(FontSet& fonts) : fonts_(&fonts) {}
    const TextLayout& layout(const rt::TextField& field);

  private:
    TextLayout build(const rt::TextField& field);
    FontSet* fonts_;
    std::unordered_map<std::string, TextLayout> cache_;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codepoint);

}  // namespace app
