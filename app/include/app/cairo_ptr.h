#pragma once

#include <cairo.h>

#include <memory>

namespace app {

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct CairoFontFaceDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};
struct CairoScaledFontDeleter {
    void operator()(cairo_scaled_font_t* f) const { cairo_scaled_font_destroy(f); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using FontFacePtr = std::unique_ptr<cairo_font_face_t, CairoFontFaceDeleter>;
using ScaledFontPtr = std::unique_ptr<cairo_scaled_font_t, CairoScaledFontDeleter>;

}  // namespace app
