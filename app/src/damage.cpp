#include "app/damage.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Anti-aliasing touches the pixels around a shape's edge, and hinting moves glyphs by a
// fraction of a pixel: a drawing's box is widened by this many pixels.
constexpr int kBleed = 2;
// Far outside the target is as good as the target's edge, and keeps the ints sane.
constexpr double kFar = 1e6;
// More rectangles than this cost more, drawn and shown one by one, than the pixels between
// them do.
constexpr int kManyRects = 64;

int wholePixel(double v) {
    return static_cast<int>(std::clamp(v, -kFar, kFar));
}

// A coordinate within rounding of a pixel edge is on it (cairo rounds to 1/256 pixel).
double snapped(double v) {
    const double whole = std::round(v);
    return std::abs(v - whole) < 1e-6 ? whole : v;
}

cairo_rectangle_int_t toCairo(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

PixelRect fromCairo(const cairo_rectangle_int_t& r) {
    return {r.x, r.y, r.width, r.height};
}

}  // namespace

bool isEmpty(const PixelRect& r) {
    return r.width <= 0 || r.height <= 0;
}

long long area(const PixelRect& r) {
    return static_cast<long long>(r.width) * r.height;
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

PixelRect pixelsTouched(const rt::Rect& extent) {
    const int x0 = wholePixel(std::floor(extent.x)) - kBleed;
    const int y0 = wholePixel(std::floor(extent.y)) - kBleed;
    const int x1 = wholePixel(std::ceil(extent.right())) + kBleed;
    const int y1 = wholePixel(std::ceil(extent.bottom())) + kBleed;
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect pixelsInside(const rt::Rect& r) {
    const int x0 = wholePixel(std::ceil(snapped(r.x)));
    const int y0 = wholePixel(std::ceil(snapped(r.y)));
    const int x1 = wholePixel(std::floor(snapped(r.right())));
    const int y1 = wholePixel(std::floor(snapped(r.bottom())));
    const PixelRect inside{x0, y0, x1 - x0, y1 - y0};
    return isEmpty(inside) ? PixelRect{} : inside;
}

Damage::Damage(int width, int height)
    : region_(cairo_region_create()), target_{0, 0, std::max(0, width), std::max(0, height)} {}

Damage Damage::whole(int width, int height) {
    Damage all(width, height);
    all.add({all.target_});
    return all;
}

void Damage::add(const std::vector<PixelRect>& rects) {
    std::vector<cairo_rectangle_int_t> inside;
    inside.reserve(rects.size());
    for (const PixelRect& r : rects) {
        const PixelRect cut = intersection(r, target_);
        if (!isEmpty(cut)) {
            inside.push_back(toCairo(cut));
        }
    }
    if (inside.empty()) {
        return;
    }
    // One region of all of them at once: their union is sorted out in one sweep.
    const std::unique_ptr<cairo_region_t, RegionDeleter> added(
        cairo_region_create_rectangles(inside.data(), static_cast<int>(inside.size())));
    cairo_region_union(region_.get(), added.get());
    if (cairo_region_num_rectangles(region_.get()) > kManyRects) {
        cairo_rectangle_int_t around;
        cairo_region_get_extents(region_.get(), &around);
        region_.reset(cairo_region_create_rectangle(&around));
    }
}

bool Damage::empty() const {
    return cairo_region_is_empty(region_.get()) != 0;
}

double Damage::share() const {
    const long long all = area(target_);
    if (all == 0) {
        return 0;
    }
    long long held = 0;
    for (const PixelRect& r : rects()) {
        held += area(r);
    }
    return static_cast<double>(held) / static_cast<double>(all);
}

std::vector<PixelRect> Damage::rects() const {
    const int n = cairo_region_num_rectangles(region_.get());
    std::vector<PixelRect> out;
    out.reserve(static_cast<std::size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region_.get(), i, &r);
        out.push_back(fromCairo(r));
    }
    return out;
}

std::vector<Damage::Band> Damage::bands(std::size_t most) const {
    std::vector<Band> out;
    // The region keeps its rectangles by rows, top first; rectangles of one row of the
    // region share their top and bottom.
    for (const PixelRect& r : rects()) {
        if (out.empty() || r.y > out.back().bottom) {
            out.push_back({r.y, r.y + r.height, {}});
        }
        Band& band = out.back();
        band.bottom = std::max(band.bottom, r.y + r.height);
        band.rects.push_back(r);
    }
    while (out.size() > std::max<std::size_t>(most, 1)) {
        std::size_t closest = 0;
        for (std::size_t i = 1; i + 1 < out.size(); ++i) {
            if (out[i + 1].top - out[i].bottom < out[closest + 1].top - out[closest].bottom) {
                closest = i;
            }
        }
        Band& upper = out[closest];
        Band& lower = out[closest + 1];
        upper.bottom = lower.bottom;
        upper.rects.insert(upper.rects.end(), lower.rects.begin(), lower.rects.end());
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
    }
    return out;
}

}  // namespace app
