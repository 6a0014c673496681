/*
 * Starts the shell of an asset tree on a runtime without window or sound, finds clips in it by
 * name, and compares, marks, loads and saves pictures pixel by pixel. The scene owns the runtime
 * and the backends handed to it, so clips found by raw pointer are to be used while the scene
 * lives. The picture helpers know nothing of the scene; they work on 32-bit cairo image surfaces,
 * and both comparisons read them through pixelAt.
 */
#include "StageScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "system/classes.h"
#include "system/shell.h"

namespace apptest {

StageScene::StageScene(const std::filesystem::path& tree) {
    // host and sound are declared before runtime in the struct, so they exist by now and are
    // destroyed after it.
    runtime = std::make_unique<rt::Runtime>(tree, host, sound);
    const volume8::ShellModule shell = volume8::readShellModule(tree);
    stage = shell.stage;
    runtime->setTracing(true);
    volume8::registerClasses(runtime->classes());
    if (shell.module) {
        root = volume8::startShell(*runtime, shell)->content();
    }
}

namespace {
// Tests all direct children before going deeper, and never `clip` itself. Below that it finishes
// one child's whole subtree before the next: with A/x/n and B/n, a search for n from their parent
// finds A/x/n, though B/n is nearer.
rt::Clip* findDeep(rt::Clip& clip, const std::string& name) {
    for (const rt::ClipPtr& child : clip.children()) {
        if (child->name() == name) {
            return child.get();
        }
    }
    for (const rt::ClipPtr& child : clip.children()) {
        if (rt::Clip* found = findDeep(*child, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

// Each part of a path is searched at any depth below the clip found for the part before it, so
// "a/b" also finds a/x/b. There is no going back: if the first a has no b below it, the result is
// null even when another a has one.
rt::Clip* findClip(rt::Clip& root, const std::string& name) {
    rt::Clip* at = &root;
    std::size_t start = 0;
    while (at != nullptr && start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = findDeep(*at, part);
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return at;
}

// Copies the four bytes as one native 32-bit value, which is how cairo stores ARGB32. x and y must
// lie within the surface; they are not checked.
std::uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::uint32_t px = 0;
    std::copy_n(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4,
                reinterpret_cast<unsigned char*>(&px));
    return px;
}

ImageDiff compareImages(cairo_surface_t* a, cairo_surface_t* b, int tolerance) {
    ImageDiff diff;
    const int w = cairo_image_surface_get_width(a);
    const int h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b) || w == 0 ||
        h == 0) {
        // sameSize stays false and the other fields stay 0, which would read as a perfect match,
        // so callers look at sameSize first. Leaving here also keeps the divisions below from
        // dividing by zero.
        return diff;
    }
    diff.sameSize = true;
    long long total = 0;
    long long bad = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pa = pixelAt(a, x, y);
            const std::uint32_t pb = pixelAt(b, x, y);
            // A pixel is judged by its worst channel, while the mean takes all three: channels off
            // by 10, 60 and 0 add 70 to the total and make one bad pixel at a tolerance of 48.
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8) {  // alpha is ignored: both opaque
                const int d = std::abs(static_cast<int>((pa >> shift) & 0xFF) -
                                       static_cast<int>((pb >> shift) & 0xFF));
                total += d;
                worst = std::max(worst, d);
            }
            diff.maxChannelDiff = std::max(diff.maxChannelDiff, worst);
            bad += worst > tolerance ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(w) * h;
    diff.meanChannelDiff = static_cast<double>(total) / (pixels * 3);
    diff.badFraction = static_cast<double>(bad) / pixels;
    return diff;
}

app::SurfacePtr diffImage(cairo_surface_t* a, cairo_surface_t* b, int tolerance) {
    const int w = cairo_image_surface_get_width(a);
    const int h = cairo_image_surface_get_height(a);
    app::SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    app::ContextPtr cr(cairo_create(out.get()));
    cairo_set_source_surface(cr.get(), a, 0, 0);
    cairo_paint_with_alpha(cr.get(), 0.3);
    cairo_set_source_rgb(cr.get(), 1, 0, 0);
    // With unequal sizes nothing is marked and the result is the faded copy alone, as b could not
    // be read at every position of a.
    const bool same =
        w == cairo_image_surface_get_width(b) && h == cairo_image_surface_get_height(b);
    for (int y = 0; same && y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pa = pixelAt(a, x, y);
            const std::uint32_t pb = pixelAt(b, x, y);
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(static_cast<int>((pa >> shift) & 0xFF) -
                             static_cast<int>((pb >> shift) & 0xFF)) > tolerance) {
                    // The squares gather in one path, which the single fill after the loops
                    // paints. One channel over the tolerance is enough, and the break keeps a
                    // pixel from being added twice.
                    cairo_rectangle(cr.get(), x, y, 1, 1);
                    break;
                }
            }
        }
    }
    cairo_fill(cr.get());
    return out;
}

app::SurfacePtr loadPng(const std::filesystem::path& file) {
    app::SurfacePtr s(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    if (cairo_image_surface_get_format(s.get()) != CAIRO_FORMAT_ARGB32) {
        // Normalise RGB24 and others so pixels compare byte for byte.
        const int w = cairo_image_surface_get_width(s.get());
        const int h = cairo_image_surface_get_height(s.get());
        app::SurfacePtr argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        app::ContextPtr cr(cairo_create(argb.get()));
        // The opaque black ground gives every pixel full alpha, even where the loaded picture is
        // transparent.
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_paint(cr.get());
        cairo_set_source_surface(cr.get(), s.get(), 0, 0);
        cairo_paint(cr.get());
        return argb;
    }
    return s;
}

bool savePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    return cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace apptest
