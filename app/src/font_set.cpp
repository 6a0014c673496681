/*
 * Finds fonts for characters through fontconfig and hands them to cairo, doing each piece of work
 * on first need. The first request for a weight sorts the installed fonts into a fallback list,
 * and a character then gets the first font of that list whose charset has it. Lists, choices,
 * faces and scaled fonts are all cached here, and the pointers handed out are borrowed from those
 * caches.
 */
#include "app/font_set.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace app {

namespace {
// Latin labels look best in DejaVu; Han characters come from WenQuanYi; anything else from
// whatever sans-serif font covers it.
constexpr const char* kPreferredFamilies[] = {"DejaVu Sans", "WenQuanYi Zen Hei", "sans-serif"};

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
}  // namespace

struct FontSet::Config {
    FcConfig* config = nullptr;
    ~Config() {
        if (config != nullptr) {
            FcConfigDestroy(config);
        }
    }
};

struct FontSet::Font {
    PatternPtr pattern;            // the fully resolved pattern (file, index, options)
    FcCharSet* charset = nullptr;  // owned by pattern
    FontFacePtr face;              // made on first use
};

struct FontSet::Family {
    bool loaded = false;
    std::vector<Font> fonts;
    // Index into fonts; 0 also stands for a character that no font covers.
    std::unordered_map<char32_t, std::size_t> byCodepoint;
};

FontSet::FontSet(Report report)
    : report_(std::move(report)),
      config_(std::make_unique<Config>()),
      regular_(std::make_unique<Family>()),
      bold_(std::make_unique<Family>()) {
    // If this fails, both families stay empty, so primary and faceFor return null.
    config_->config = FcInitLoadConfigAndFonts();
    if (config_->config == nullptr && report_) {
        report_("fonts: fontconfig could not load its configuration; text will not be drawn");
    }
}

// Defaulted here, where Config and Family are complete types, as their unique_ptrs need to delete
// them.
FontSet::~FontSet() = default;

FontSet::Family& FontSet::family(bool bold) {
    Family& f = bold ? *bold_ : *regular_;
    if (f.loaded) {
        return f;
    }
    // Set before the work, so a failed load is neither retried nor reported again.
    f.loaded = true;
    if (config_->config == nullptr) {
        return f;
    }
    PatternPtr pattern(FcPatternCreate());
    for (const char* name : kPreferredFamilies) {
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before the sort, which compares fonts with the completed
    // pattern.
    FcConfigSubstitute(config_->config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcTrue trims fonts that add no characters to those sorted before them, which keeps faceFor's
    // search short.
    FcFontSet* sorted = FcFontSort(config_->config, pattern.get(), FcTrue, nullptr, &result);
    if (sorted != nullptr) {
        for (int i = 0; i < sorted->nfont; ++i) {
            Font font;
            // The prepared pattern is a new one that merges the request with the font, so it
            // outlives the sorted set destroyed below.
            font.pattern.reset(
                FcFontRenderPrepare(config_->config, pattern.get(), sorted->fonts[i]));
            if (!font.pattern) {
                continue;
            }
            if (FcPatternGetCharSet(font.pattern.get(), FC_CHARSET, 0, &font.charset) !=
                FcResultMatch) {
                // A font without a charset stays in the list: faceFor's search passes over it, but
                // it can still serve as font 0.
                font.charset = nullptr;
            }
            f.fonts.push_back(std::move(font));
        }
        FcFontSetDestroy(sorted);
    }
    if (f.fonts.empty() && report_) {
        report_(std::string("fonts: no sans-serif font found") + (bold ? " (bold)" : "") +
                "; text will not be drawn");
    }
    return f;
}

cairo_font_face_t* FontSet::faceOf(Family& f, std::size_t index) {
    Font& font = f.fonts[index];
    if (!font.face) {
        font.face.reset(cairo_ft_font_face_create_for_pattern(font.pattern.get()));
        // Cairo returns a face in an error state rather than null, so a broken font is kept too
        // and reported just once.
        if (cairo_font_face_status(font.face.get()) != CAIRO_STATUS_SUCCESS && report_) {
            FcChar8* file = nullptr;
            FcPatternGetString(font.pattern.get(), FC_FILE, 0, &file);
            report_(std::string("fonts: cannot load ") +
                    (file != nullptr ? reinterpret_cast<const char*>(file) : "a font"));
        }
    }
    return font.face.get();
}

cairo_font_face_t* FontSet::primary(bool bold) {
    Family& f = family(bold);
    return f.fonts.empty() ? nullptr : faceOf(f, 0);
}

cairo_font_face_t* FontSet::faceFor(char32_t codepoint, bool bold) {
    Family& f = family(bold);
    if (f.fonts.empty()) {
        return nullptr;
    }
    auto it = f.byCodepoint.find(codepoint);
    if (it != f.byCodepoint.end()) {
        return faceOf(f, it->second);
    }
    // A character that no font covers falls back to font 0, the same one primary returns.
    std::size_t chosen = 0;
    bool found = false;
    for (std::size_t i = 0; i < f.fonts.size(); ++i) {
        if (f.fonts[i].charset != nullptr && FcCharSetHasChar(f.fonts[i].charset, codepoint)) {
            chosen = i;
            found = true;
            break;
        }
    }
    // Both weights share this set, so a character missing from regular and bold is reported once.
    if (!found && reportedMissing_.insert(codepoint).second && report_) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codepoint));
        report_(std::string("fonts: no installed font has the character ") + code);
    }
    // Misses are stored as well, which saves searching the whole list again for each occurrence.
    f.byCodepoint.emplace(codepoint, chosen);
    return faceOf(f, chosen);
}

cairo_scaled_font_t* FontSet::scaledFont(cairo_font_face_t* face, double size) {
    // The size is compared exactly: 12 and 12.5 make two entries. The cached font holds a
    // reference to its face, so the address in the key cannot be reused by another face.
    auto key = std::make_pair(face, size);
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        return it->second.get();
    }
    cairo_matrix_t fontMatrix;
    // The size sits in the font matrix alone; with the identity transform beside it, 12 means 12
    // device units to the em.
    cairo_matrix_init_scale(&fontMatrix, size, size);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted metrics keep a label's layout the same at every scale and rotation.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    ScaledFontPtr font(cairo_scaled_font_create(face, &fontMatrix, &identity, options));
    cairo_font_options_destroy(options);
    return scaled_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace app
