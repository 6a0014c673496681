#include "app/text_layout.h"

#include <pango/pangocairo.h>

#include <locale.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <vector>

namespace app {

namespace {
constexpr double kGutter = 2;
// Latin labels look best in DejaVu; Han characters come from WenQuanYi; anything else from
// whatever sans-serif font covers it.
constexpr const char* kFamilies = "DejaVu Sans,WenQuanYi Zen Hei,sans-serif";

// The cache key: the text and the raw bytes of what its layout depends on (looked up for every
// text field of every frame, so nothing is formatted).
std::string keyOf(const rt::TextField& f) {
    const double size = f.size;
    const double width = f.box.width;
    const char flags[2] = {static_cast<char>(f.bold ? 1 : 0), static_cast<char>(f.align)};
    std::string key;
    key.reserve(f.text.size() + 1 + 2 * sizeof(double) + sizeof flags);
    key.append(f.text).push_back('\0');
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(reinterpret_cast<const char*>(&width), sizeof width);
    key.append(flags, sizeof flags);
    return key;
}

// The text as Pango takes it: control characters other than line breaks become spaces (they
// have no glyphs), malformed UTF-8 becomes U+FFFD.
std::string drawableText(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r') {
            c = ' ';
        }
    }
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

struct FontDescriptionDeleter {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
}  // namespace

void TextLayout::draw(cairo_t* cr) const {
    if (!layout) {
        return;
    }
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout.get());
}

TextLayoutCache::TextLayoutCache(Report report)
    : report_(std::move(report)),
      fontMap_(pango_cairo_font_map_new()),
      context_(pango_font_map_create_context(fontMap_.get())) {
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted metrics keep a label's layout the same at every scale and rotation.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    // Layouts are drawn under any transform, so glyphs keep their exact positions.
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

const TextLayout& TextLayoutCache::layout(const rt::TextField& field) {
    std::string key = keyOf(field);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        it = cache_.emplace(std::move(key), Entry{build(field), frame_}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.layout;
}

void TextLayoutCache::endFrame() {
    if (cache_.size() > kCapacity) {
        // Texts that change on every frame must not grow the cache for ever.
        std::vector<decltype(cache_)::iterator> older;
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->second.lastFrame != frame_) {
                older.push_back(it);
            }
        }
        std::sort(older.begin(), older.end(), [](const auto& l, const auto& r) {
            return l->second.lastFrame < r->second.lastFrame;
        });
        for (auto it = older.begin(); it != older.end() && cache_.size() > kCapacity / 4 * 3;
             ++it) {
            cache_.erase(*it);
        }
    }
    ++frame_;
}

TextLayout TextLayoutCache::build(const rt::TextField& field) {
    TextLayout out;
    if (!(field.size > 0) || field.size > 2000 || field.text.empty()) {
        return out;
    }
    out.layout.reset(pango_layout_new(context_.get()));
    PangoLayout* layout = out.layout.get();

    std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> font(
        pango_font_description_from_string(kFamilies));
    pango_font_description_set_absolute_size(font.get(), field.size * PANGO_SCALE);
    pango_font_description_set_weight(font.get(),
                                      field.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_alignment(layout, field.align == rt::TextAlign::Center  ? PANGO_ALIGN_CENTER
                                       : field.align == rt::TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
    const std::string text = drawableText(field.text);
    pango_layout_set_text(layout, text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
        reportMissingGlyphs(layout);
    }

    // Without a width Pango aligns the lines within the widest one; that block is placed in
    // the box.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    switch (field.align) {
        case rt::TextAlign::Left:
            out.x = kGutter;
            break;
        case rt::TextAlign::Center:
            out.x = (field.box.width - width) / 2;
            break;
        case rt::TextAlign::Right:
            out.x = field.box.width - kGutter - width;
            break;
    }
    out.y = kGutter;
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    if (ink.width > 0 && ink.height > 0) {
        const double unit = PANGO_SCALE;
        out.ink = rt::Rect{out.x + ink.x / unit, out.y + ink.y / unit, ink.width / unit,
                           ink.height / unit};
    }
    return out;
}

void TextLayoutCache::reportMissingGlyphs(PangoLayout* layout) {
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        for (int i = 0; run != nullptr && i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
            if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0) {
                continue;
            }
            // An unknown glyph carries its character.
            const gunichar codepoint = glyph & ~PANGO_GLYPH_UNKNOWN_FLAG;
            if (reportedMissing_.insert(codepoint).second && report_) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codepoint));
                report_(std::string("fonts: no installed font has the character ") + code);
            }
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
}

TextWarmUp::TextWarmUp(std::vector<rt::TextField> fields) {
    // What the thread would otherwise read from the process's locale, which SDL's keyboard
    // set-up switches for a moment: Pango's default language is settled here, and the thread
    // parses the font configuration in a copy of the locale of its own. (Declared without
    // side effects, the call is kept by the volatile.)
    PangoLanguage* volatile language = pango_language_get_default();
    static_cast<void>(language);
#if defined(__GLIBC__)
    // What the thread allocates lives on in the cache: in the program's one malloc arena, not in
    // an arena of the thread's own whose free pages would stay with it.
    mallopt(M_ARENA_MAX, 1);
#endif
    locale_t locale = duplocale(LC_GLOBAL_LOCALE);
    thread_ = std::jthread([this, locale, fields = std::move(fields)] {
        if (locale != locale_t{}) {
            uselocale(locale);
        }
        {
            TextLayoutCache cache([this](const std::string& line) { reports_.push_back(line); });
            for (const rt::TextField& field : fields) {
                cache.layout(field);
            }
            cache_.emplace(std::move(cache));
        }
        if (locale != locale_t{}) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(locale);
        }
    });
}

TextLayoutCache TextWarmUp::take(const TextLayoutCache::Report& report) {
    if (thread_.joinable()) {
        thread_.join();
    }
    for (const std::string& line : reports_) {
        if (report) {
            report(line);
        }
    }
    reports_.clear();
    TextLayoutCache cache = cache_ ? std::move(*cache_) : TextLayoutCache();
    cache_.reset();
    cache.setReport(report);
    return cache;
}

}  // namespace app
