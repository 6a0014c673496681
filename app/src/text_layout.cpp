#include "app/text_layout.h"

#include <cstdio>

#include "app/font_set.h"

namespace app {

namespace {
constexpr double kGutter = 2;
constexpr std::size_t kMaxCachedLayouts = 4096;

std::string keyOf(const rt::TextField& f) {
    std::string key = f.text;
    key.push_back('\0');
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.3f|%d|%d|%.3f", f.size, f.bold ? 1 : 0,
                  static_cast<int>(f.align), f.box.width);
    key += buf;
    return key;
}
}  // namespace

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07u;
            min = 0x10000;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
            } else {
                cp = (cp << 6) | (cc & 0x3Fu);
            }
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

const TextLayout& TextLayoutCache::layout(const rt::TextField& field) {
    std::string key = keyOf(field);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        return it->second;
    }
    if (cache_.size() >= kMaxCachedLayouts) {
        cache_.clear();  // texts that change every frame must not grow the cache for ever
    }
    return cache_.emplace(std::move(key), build(field)).first->second;
}

TextLayout TextLayoutCache::build(const rt::TextField& field) {
    TextLayout layout;
    layout.size = field.size;
    if (!(field.size > 0) || field.size > 2000 || field.text.empty()) {
        return layout;
    }
    cairo_font_face_t* primary = fonts_->primary(field.bold);
    if (primary == nullptr) {
        return layout;
    }
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(fonts_->scaledFont(primary, field.size), &extents);
    const double lineHeight = extents.ascent + extents.descent;

    const std::u32string text = decodeUtf8(field.text);
    std::size_t lineStart = 0;
    int lineIndex = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = lineStart;
        while (lineEnd < text.size() && text[lineEnd] != U'\n' && text[lineEnd] != U'\r') {
            ++lineEnd;
        }
        const double baseline = kGutter + extents.ascent + lineIndex * lineHeight;
        const std::size_t firstRun = layout.runs.size();
        double x = 0;
        std::size_t i = lineStart;
        while (i < lineEnd) {
            // A run: consecutive characters drawn with the same face.
            char32_t first = text[i] < 0x20 ? U' ' : text[i];
            cairo_font_face_t* face = fonts_->faceFor(first, field.bold);
            std::string utf8;
            std::size_t j = i;
            while (j < lineEnd) {
                char32_t cp = text[j] < 0x20 ? U' ' : text[j];
                if (j > i && fonts_->faceFor(cp, field.bold) != face) {
                    break;
                }
                appendUtf8(utf8, cp);
                ++j;
            }
            cairo_scaled_font_t* scaled = fonts_->scaledFont(face, field.size);
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            if (cairo_scaled_font_text_to_glyphs(
                    scaled, x, baseline, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs,
                    &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
                TextLayout::Run run;
                run.face = face;
                run.glyphs.assign(glyphs, glyphs + count);
                layout.runs.push_back(std::move(run));
                cairo_glyph_free(glyphs);
            }
            cairo_text_extents_t te;
            cairo_scaled_font_text_extents(scaled, utf8.c_str(), &te);
            x += te.x_advance;
            i = j;
        }
        double shift = kGutter;
        if (field.align == rt::TextAlign::Center) {
            shift = (field.box.width - x) / 2;
        } else if (field.align == rt::TextAlign::Right) {
            shift = field.box.width - kGutter - x;
        }
        for (std::size_t r = firstRun; r < layout.runs.size(); ++r) {
            for (cairo_glyph_t& g : layout.runs[r].glyphs) {
                g.x += shift;
            }
        }
        if (lineEnd >= text.size()) {
            break;
        }
        // "\r\n" is one line break.
        lineStart = lineEnd + ((text[lineEnd] == U'\r' && lineEnd + 1 < text.size() &&
                                text[lineEnd + 1] == U'\n')
                                   ? 2
                                   : 1);
        ++lineIndex;
    }
    return layout;
}

}  // namespace app
