/*
 * Flattens shapes into polylines, then works out the box they cover and whether a point touches
 * them. geometryOf does the costly part and yields a ShapeGeometry, which boundsUnder and
 * hitsLocal just read, so one result can serve many queries. Shape's own methods build a new
 * geometry on each call. Graphics skips that step: lineTo records segments from a moving pen, and
 * its bounds and hit tests go over those segments directly.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing.h"
#include "runtime/shape.h"

namespace rt {
namespace detail {
namespace {

// Step counts are fixed, so the flattening error grows with size: at radius 100 the ellipse's
// chords lie up to about 0.12 units inside the curve, and a rounded corner's up to about 0.48.
constexpr int kEllipseSteps = 64;
constexpr int kCornerSteps = 8;
constexpr int kQuadSteps = 16;

// Flips negative sizes, so {10, 0, -4, 5} becomes {6, 0, 4, 5}. geometryOf uses half the shorter
// side as an upper limit for std::clamp, which must not be below 0.
Rect normalized(Rect r) {
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

void arc(std::vector<Point>& out, Point c, double rx, double ry, double from, double to,
         int steps) {
    for (int i = 0; i <= steps; ++i) {
        const double t = from + (to - from) * i / steps;
        out.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
}

// Gives one polyline per sub-path. A sub-path with fewer than two points is dropped, so hitsLocal
// can count n - 1 edges on an open one.
std::vector<Polyline> flattenPath(const std::vector<PathCommand>& path) {
    std::vector<Polyline> lines;
    Polyline current;
    current.closed = false;
    Point pen{0, 0};
    Point start{0, 0};
    auto flush = [&] {
        if (current.points.size() >= 2) {
            lines.push_back(std::move(current));
        }
        current = Polyline{};
        current.closed = false;
    };
    for (const PathCommand& cmd : path) {
        switch (cmd.op) {
            case PathCommand::Op::MoveTo:
                flush();
                pen = start = cmd.to;
                current.points.push_back(pen);
                break;
            case PathCommand::Op::LineTo:
                // With no MoveTo before it, as right after a Close, the line begins at the current
                // pen position, and a later Close returns there.
                if (current.points.empty()) {
                    current.points.push_back(pen);
                    start = pen;
                }
                pen = cmd.to;
                current.points.push_back(pen);
                break;
            case PathCommand::Op::QuadTo: {
                if (current.points.empty()) {
                    current.points.push_back(pen);
                    start = pen;
                }
                const Point p0 = pen;
                // Starts at 1 because the start point is already in the list; the last step has t
                // = 1 and lands on cmd.to. From (0, 0) with control (10, 0) to (10, 10), step 8
                // gives (7.5, 2.5).
                for (int i = 1; i <= kQuadSteps; ++i) {
                    const double t = static_cast<double>(i) / kQuadSteps;
                    const double u = 1 - t;
                    current.points.push_back(
                        {u * u * p0.x + 2 * u * t * cmd.control.x + t * t * cmd.to.x,
                         u * u * p0.y + 2 * u * t * cmd.control.y + t * t * cmd.to.y});
                }
                pen = cmd.to;
                break;
            }
            case PathCommand::Op::Close:
                current.closed = true;
                flush();
                pen = start;
                break;
        }
    }
    flush();
    return lines;
}

// Projects p on the line and clamps to the segment's ends. For a = (0, 0), b = (4, 0) and p = (5,
// 3), t is 1.25, cut to 1, and the distance is about 3.16. A zero-length segment keeps t at 0 and
// measures to a.
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = 0;
    if (len2 > 0) {
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
    }
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

std::optional<Rect> boxOf(const std::vector<Polyline>& lines) {
    std::optional<Rect> box;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Polyline& l : lines) {
        for (const Point& p : l.points) {
            if (!box) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                box = Rect{};
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    if (box) {
        box = Rect{minX, minY, maxX - minX, maxY - minY};
    }
    return box;
}

Rect grow(const Rect& r, double ex, double ey) {
    return {r.x - ex, r.y - ey, r.width + 2 * ex, r.height + 2 * ey};
}

}  // namespace

// A round pen mapped by m becomes an ellipse, and these are its half sizes along x and y. A half
// of 2 stretched three times in x gives (6, 2).
Point penExtents(const Matrix& m, double half) {
    return {half * std::hypot(m.a, m.c), half * std::hypot(m.b, m.d)};
}

ShapeGeometry geometryOf(const Shape& shape) {
    ShapeGeometry g;
    g.filled = shape.fill.has_value();
    g.halfStroke = shape.strokeWidth > 0 ? shape.strokeWidth / 2 : 0;
    switch (shape.kind) {
        case Shape::Kind::Rectangle: {
            const Rect r = normalized(shape.box);
            // A radius over half the shorter side would make the corner arcs overlap: a 100 by 20
            // box asking for 30 gets 10.
            const double radius =
                std::clamp(shape.cornerRadius, 0.0, std::min(r.width, r.height) / 2);
            Polyline l;
            if (radius <= 0) {
                l.points = {
                    {r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
            } else {
                const double pi = std::numbers::pi;
                arc(l.points, {r.right() - radius, r.y + radius}, radius, radius, -pi / 2, 0,
                    kCornerSteps);
                arc(l.points, {r.right() - radius, r.bottom() - radius}, radius, radius, 0, pi / 2,
                    kCornerSteps);
                arc(l.points, {r.x + radius, r.bottom() - radius}, radius, radius, pi / 2, pi,
                    kCornerSteps);
                arc(l.points, {r.x + radius, r.y + radius}, radius, radius, pi, 1.5 * pi,
                    kCornerSteps);
            }
            g.lines.push_back(std::move(l));
            break;
        }
        case Shape::Kind::Ellipse: {
            const Rect r = normalized(shape.box);
            g.ellipse = true;
            g.center = {r.x + r.width / 2, r.y + r.height / 2};
            g.rx = r.width / 2;
            g.ry = r.height / 2;
            Polyline l;
            arc(l.points, g.center, g.rx, g.ry, 0, 2 * std::numbers::pi, kEllipseSteps);
            l.points.pop_back();  // the last step repeats the first point
            g.lines.push_back(std::move(l));
            break;
        }
        case Shape::Kind::Polygon:
            if (!shape.points.empty()) {
                g.lines.push_back(Polyline{shape.points, true});
            }
            break;
        case Shape::Kind::Path:
            g.lines = flattenPath(shape.path);
            break;
    }
    if (g.ellipse) {
        g.outlineBox = Rect{g.center.x - g.rx, g.center.y - g.ry, 2 * g.rx, 2 * g.ry};
    } else {
        g.outlineBox = boxOf(g.lines);
    }
    // Both boxes are set or both are empty, which lets boundsUnder read outlineBox after checking
    // localBounds alone.
    if (g.outlineBox) {
        g.localBounds = grow(*g.outlineBox, g.halfStroke, g.halfStroke);
    }
    return g;
}

// Maps the outline, then adds the mapped pen. Mapping the corners of a ready-made box would
// overstate a turned shape: a diamond 2 units wide turned by 45 degrees is about 1.41 wide, but
// its turned box about 2.83.
std::optional<Rect> boundsUnder(const ShapeGeometry& g, const Matrix& m) {
    if (!g.localBounds) {
        return std::nullopt;
    }
    Rect box;
    if (m.b == 0 && m.c == 0) {
        box = m.mapRect(*g.outlineBox);  // not turned: the outline's box maps exactly
    } else if (g.ellipse) {
        const Point c = m.apply(g.center);
        // The mapped x offset is m.a * rx * cos t + m.c * ry * sin t, whose largest value is this
        // hypot. With rx 4 and ry 3, a quarter turn gives ex 3 and ey 4.
        const double ex = std::hypot(m.a * g.rx, m.c * g.ry);
        const double ey = std::hypot(m.b * g.rx, m.d * g.ry);
        box = {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
    } else {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool any = false;
        for (const Polyline& l : g.lines) {
            for (const Point& p : l.points) {
                const Point q = m.apply(p);
                if (!any) {
                    minX = maxX = q.x;
                    minY = maxY = q.y;
                    any = true;
                }
                minX = std::min(minX, q.x);
                maxX = std::max(maxX, q.x);
                minY = std::min(minY, q.y);
                maxY = std::max(maxY, q.y);
            }
        }
        if (!any) {
            return std::nullopt;
        }
        box = {minX, minY, maxX - minX, maxY - minY};
    }
    const Point pen = penExtents(m, g.halfStroke);
    return grow(box, pen.x, pen.y);
}

bool hitsLocal(const ShapeGeometry& g, Point p) {
    if (!g.localBounds || !g.localBounds->contains(p)) {
        return false;
    }
    if (g.filled) {
        if (g.ellipse) {
            // A flat ellipse has no area to fill and would divide by zero below; it can still be
            // hit through its stroke.
            if (g.rx > 0 && g.ry > 0) {
                const double nx = (p.x - g.center.x) / g.rx;
                const double ny = (p.y - g.center.y) / g.ry;
                if (nx * nx + ny * ny <= 1) {
                    return true;
                }
            }
        } else {
            // Even-odd rule over every outline, each closed for filling.
            bool inside = false;
            // One flag is shared by all outlines, so an outline inside another cuts a hole.
            for (const Polyline& l : g.lines) {
                const std::size_t n = l.points.size();
                for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                    const Point& a = l.points[i];
                    const Point& b = l.points[j];
                    // True only when the edge crosses p's height, so horizontal edges are skipped
                    // and the divisor is not zero.
                    if ((a.y > p.y) != (b.y > p.y) &&
                        p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
            }
            if (inside) {
                return true;
            }
            // Points on the outline itself count as filled.
            for (const Polyline& l : g.lines) {
                const std::size_t n = l.points.size();
                for (std::size_t i = 0; i < n; ++i) {
                    // The crossing test counts the left edge of an upright square as inside and
                    // the right edge as outside; this pass makes both hits, edges of holes
                    // included.
                    if (distanceToSegment(p, l.points[i], l.points[(i + 1) % n]) == 0) {
                        return true;
                    }
                }
            }
        }
    }
    if (g.halfStroke > 0) {
        for (const Polyline& l : g.lines) {
            const std::size_t n = l.points.size();
            // An open line has no edge from its last point back to its first. A closed polygon of
            // one point gives a single zero-length edge, so its stroke is a round dot.
            const std::size_t edges = l.closed ? n : n - 1;
            for (std::size_t i = 0; i < edges; ++i) {
                if (distanceToSegment(p, l.points[i], l.points[(i + 1) % n]) <= g.halfStroke) {
                    return true;
                }
            }
        }
    }
    return false;
}

namespace {
double halfThickness(const LineSegment& s) {
    // A hairline still counts as half a unit either side.
    return std::max(s.thickness, 1.0) / 2;
}
}  // namespace

std::optional<Rect> boundsUnder(const Graphics& g, const Matrix& m) {
    std::optional<Rect> box;
    for (const LineSegment& s : g.segments()) {
        const Point a = m.apply(s.from);
        const Point b = m.apply(s.to);
        const Point pen = penExtents(m, halfThickness(s));
        const Rect r{std::min(a.x, b.x) - pen.x, std::min(a.y, b.y) - pen.y,
                     std::abs(a.x - b.x) + 2 * pen.x, std::abs(a.y - b.y) + 2 * pen.y};
        box = unite(box, r);
    }
    return box;
}

}  // namespace detail

std::vector<std::vector<Point>> Shape::outlines() const {
    std::vector<std::vector<Point>> out;
    for (detail::Polyline& l : detail::geometryOf(*this).lines) {
        out.push_back(std::move(l.points));
    }
    return out;
}

std::optional<Rect> Shape::bounds() const {
    return detail::geometryOf(*this).localBounds;
}

bool Shape::hits(Point local) const {
    return detail::hitsLocal(detail::geometryOf(*this), local);
}

// The style goes too, so lineTo draws nothing until lineStyle is called again. version_ moves when
// the segments are touched; moveTo and lineStyle leave it alone.
void Graphics::clear() {
    segments_.clear();
    pen_ = {};
    styled_ = false;
    thickness_ = 0;
    color_ = 0;
    alpha_ = 1;
    ++version_;
}

void Graphics::lineStyle(double thickness, Rgb color, double alpha) {
    styled_ = true;
    thickness_ = std::max(thickness, 0.0);
    color_ = color;
    alpha_ = alpha;
}

void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
}

void Graphics::lineTo(double x, double y) {
    const Point to{x, y};
    // Without a style the pen still moves, so lines styled later continue from the new position.
    if (styled_) {
        segments_.push_back({pen_, to, thickness_, color_, alpha_});
        ++version_;
    }
    pen_ = to;
}

std::optional<Rect> Graphics::bounds() const {
    return detail::boundsUnder(*this, Matrix{});
}

bool Graphics::hits(Point local) const {
    for (const LineSegment& s : segments_) {
        if (detail::distanceToSegment(local, s.from, s.to) <= detail::halfThickness(s)) {
            return true;
        }
    }
    return false;
}

}  // namespace rt
