#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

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
// cached by their inputs, since the same labels are drawn every frame. A frame may hold on to
// every layout it is given until it ends (endFrame()): only then does the cache make room, by
// dropping the layouts drawn least recently, never one of the frame just drawn.
class TextLayoutCache {
  public:
    using Report = std::function<void(const std::string&)>;
    // About 1.3 kB a label: far more than one screen draws, a few screens' worth.
    static constexpr std::size_t kCapacity = 1024;

    explicit TextLayoutCache(Report report = {});
    // Valid until the end of the frame, or longer.
    const TextLayout& layout(const rt::TextField& field);
    // Where missing glyphs are reported from now on.
    void setReport(Report report) { report_ = std::move(report); }
    // After a frame is drawn: over kCapacity layouts, the cache drops those drawn least
    // recently, down to three quarters of it (so that texts that change on every frame do not
    // make it sort every frame); a frame of more texts than that keeps them all.
    void endFrame();
    std::size_t size() const { return cache_.size(); }

  private:
    struct Entry {
        TextLayout layout;
        std::uint64_t lastFrame = 0;  // the frame that last drew it
    };

    TextLayout build(const rt::TextField& field);
    void reportMissingGlyphs(PangoLayout* layout);

    Report report_;
    GObjectPtr<PangoFontMap> fontMap_;
    GObjectPtr<PangoContext> context_;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t frame_ = 0;
    std::set<gunichar> reportedMissing_;
};

// Fontconfig's and Pango's start-up (the font configuration, the faces, the first shaping) on
// a thread of its own, so that it runs beside the window's set-up: a cache is built there with
// the given fields laid out, and handed over once it is done. The thread touches nothing but
// fontconfig, Pango and this object; what it would report waits for the hand-over.
class TextWarmUp {
  public:
    explicit TextWarmUp(std::vector<rt::TextField> fields);
    TextWarmUp(const TextWarmUp&) = delete;
    TextWarmUp& operator=(const TextWarmUp&) = delete;
    ~TextWarmUp() = default;  // waits for the thread

    // Waits for the warm-up, passes on what it would have reported, and hands the cache over,
    // reporting to `report` from then on. Once only.
    TextLayoutCache take(const TextLayoutCache::Report& report);

  private:
    std::vector<std::string> reports_;
    std::optional<TextLayoutCache> cache_;
    std::jthread thread_;
};

}  // namespace app
