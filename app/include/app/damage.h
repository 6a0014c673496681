#pragma once

#include <cairo.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/geometry.h"

namespace app {

// A rectangle of whole pixels of a render target.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

bool isEmpty(const PixelRect& r);
long long area(const PixelRect& r);
// The pixels both hold; empty (zero width or height) when they do not meet.
PixelRect intersection(const PixelRect& a, const PixelRect& b);
// Whether every pixel of `inner` is one of `outer`.
bool contains(const PixelRect& outer, const PixelRect& inner);

// The pixels a drawing that stays inside `extent` (target coordinates) may touch: `extent`
// widened to whole pixels, then by the pixels that anti-aliasing and hinting reach past it.
PixelRect pixelsTouched(const rt::Rect& extent);
// The pixels that lie wholly inside `r`; empty when there are none.
PixelRect pixelsInside(const rt::Rect& r);

// The pixels of a render target that a frame draws again: rectangles collected and held as
// their union, a cairo region of disjoint rectangles cut to the target.
class Damage {
  public:
    // Nothing of a target of `width` by `height` pixels.
    Damage(int width, int height);
    // Every pixel of the target.
    static Damage whole(int width, int height);

    // Adds the pixels of `rects` that are inside the target. A change scattered over more
    // rectangles than a frame draws well becomes the one rectangle around it all.
    void add(const std::vector<PixelRect>& rects);

    bool empty() const;
    // The share of the target's pixels it holds, from 0 to 1.
    double share() const;
    // Disjoint rectangles whose union it is, by rows from the top, then from the left.
    std::vector<PixelRect> rects() const;

    // Rows `top` to `bottom` (exclusive) and the rectangles that lie in them.
    struct Band {
        int top = 0;
        int bottom = 0;
        std::vector<PixelRect> rects;
    };
    // Its rectangles by bands, from the top: a band for each run of rows that its rectangles
    // fill without a gap, at most `most` of them: beyond that, the two bands with the fewest
    // rows between them become one, gap included.
    std::vector<Band> bands(std::size_t most) const;

  private:
    struct RegionDeleter {
        void operator()(cairo_region_t* r) const { cairo_region_destroy(r); }
    };
    std::unique_ptr<cairo_region_t, RegionDeleter> region_;
    PixelRect target_;
};

}  // namespace app
