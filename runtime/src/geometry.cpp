/*
 * Does the plane geometry and colour arithmetic behind drawing, bounds and hit tests. A matrix
 * maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty), and a product applies its right operand first;
 * concat likewise applies its argument first. An optional rectangle without a value stands for
 * nothing drawn.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

// The edges belong to the rectangle, so one of zero width still contains the points on its line.
bool Rect::contains(Point p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
}

bool Rect::intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.bottom() && other.y <= bottom();
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    const double r = std::max(right(), other.right());
    const double b = std::max(bottom(), other.bottom());
    return {left, top, r - left, b - top};
}

// A missing box adds nothing; treating it as a box at 0, 0 would stretch the result to the origin.
std::optional<Rect> unite(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    return a->united(*b);
}

Point Matrix::apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// The other matrix's translation passes through this whole matrix: a scale of 2 times a move by
// (3, 0) gives a scale of 2 with tx 6.
Matrix Matrix::operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // A zero determinant flattens the plane to a line or a point, which cannot be undone.
    if (det == 0 || !std::isfinite(det)) {
        return std::nullopt;
    }
    Matrix m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    // The new translation is the old one sent through the inverted linear part and negated, so m.a
    // to m.d must be set before it.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

// After a rotation any corner can be the outermost one, so all four are mapped and the upright box
// around them is returned.
Rect Matrix::mapRect(const Rect& r) const {
    const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                        apply({r.right(), r.bottom()})};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Matrix Matrix::compose(double x, double y, double rotationDeg, double scaleX, double scaleY) {
    double cosR = 1;
    double sinR = 0;
    // For -90 degrees this is -1, and (-1 + 4) % 4 selects case 3. For 450 degrees it is 5, which
    // fmod reduces to 1.
    const double quarterTurns = rotationDeg / 90;
    if (std::isfinite(quarterTurns) && quarterTurns == std::round(quarterTurns)) {
        // Exact values for right angles, so turned pieces keep exact coordinates. fmod is
        // exact and keeps the cast in range for any number of turns.
        switch ((static_cast<int>(std::fmod(quarterTurns, 4.0)) + 4) % 4) {
            case 1:
                cosR = 0;
                sinR = 1;
                break;
            case 2:
                cosR = -1;
                sinR = 0;
                break;
            case 3:
                cosR = 0;
                sinR = -1;
                break;
            default:
                break;
        }
    } else {
        const double rad = rotationDeg * std::numbers::pi / 180;
        cosR = std::cos(rad);
        sinR = std::sin(rad);
    }
    // Scaling comes first, then the rotation, then the move; x and y are therefore not affected by
    // either.
    return {scaleX * cosR, scaleX * sinR, -scaleY * sinR, scaleY * cosR, x, y};
}

// Multipliers of 0 wipe out the original colour and the offsets put the tint in its place; the
// alpha parts keep their defaults.
ColorTransform ColorTransform::tint(Rgb color) {
    ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
    t.redOffset = static_cast<double>((color >> 16) & 0xFF);
    t.greenOffset = static_cast<double>((color >> 8) & 0xFF);
    t.blueOffset = static_cast<double>(color & 0xFF);
    return t;
}

bool ColorTransform::isIdentity() const {
    return *this == ColorTransform{};
}

// Inner offsets are scaled by the outer multiplier: an inner offset of 10 under multiplier 0.5 and
// offset 20 gives 25. Nothing is clamped here, that is left to apply.
ColorTransform ColorTransform::concat(const ColorTransform& inner) const {
    ColorTransform r;
    r.redMultiplier = inner.redMultiplier * redMultiplier;
    r.greenMultiplier = inner.greenMultiplier * greenMultiplier;
    r.blueMultiplier = inner.blueMultiplier * blueMultiplier;
    r.alphaMultiplier = inner.alphaMultiplier * alphaMultiplier;
    r.redOffset = inner.redOffset * redMultiplier + redOffset;
    r.greenOffset = inner.greenOffset * greenMultiplier + greenOffset;
    r.blueOffset = inner.blueOffset * blueMultiplier + blueOffset;
    r.alphaOffset = inner.alphaOffset * alphaMultiplier + alphaOffset;
    return r;
}

namespace {
double channel(double value, double multiplier, double offset) {
    return std::clamp(value * multiplier + offset, 0.0, 255.0);
}
}  // namespace

// Alpha is both input and output. It runs from 0 to 1 but is scaled to 0..255 for its offset:
// alpha 1 with multiplier 0.5 and offset 51 becomes 178.5 / 255 = 0.7.
Rgb ColorTransform::apply(Rgb color, double& alpha) const {
    const double r = channel(static_cast<double>((color >> 16) & 0xFF), redMultiplier, redOffset);
    const double g =
        channel(static_cast<double>((color >> 8) & 0xFF), greenMultiplier, greenOffset);
    const double b = channel(static_cast<double>(color & 0xFF), blueMultiplier, blueOffset);
    alpha = channel(alpha * 255, alphaMultiplier, alphaOffset) / 255;
    // The clamp keeps each rounded channel within 0..255, so none spills into its neighbour's
    // bits.
    return (static_cast<Rgb>(std::lround(r)) << 16) | (static_cast<Rgb>(std::lround(g)) << 8) |
           static_cast<Rgb>(std::lround(b));
}

}  // namespace rt
