/*
 * Gives cairo surfaces and contexts single owners that release their reference on destruction; an
 * empty pointer releases nothing.
 */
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

using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;

}  // namespace app
