#pragma once

#include <cstdint>
#include <optional>

namespace rt {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned rectangle. An empty rectangle (no content) is std::nullopt where it matters.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const;              // edges included
    bool intersects(const Rect& other) const;  // touching edges count
    Rect united(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Union of optional rectangles: nullopt is the empty set.
std::optional<Rect> unite(const std::optional<Rect>& a, const std::optional<Rect>& b);

// The 2D affine matrix [a c tx; b d ty; 0 0 1], mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const;
    // this after other: (this * other)(p) == this.apply(other.apply(p)).
    Matrix operator*(const Matrix& other) const;
    std::optional<Matrix> inverted() const;
    // The axis-aligned box of the transformed rectangle.
    Rect mapRect(const Rect& r) const;
    friend bool operator==(const Matrix&, const Matrix&) = default;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    // Scale, then rotate (degrees, clockwise on screen since y points down), then translate.
    static Matrix compose(double x, double y, double rotationDeg, double scaleX, double scaleY);
};

// Colour transform: channel' = channel * multiplier + offset (offsets in 0..255, alpha too).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // A flat tint: every drawn colour becomes `color`, alpha kept.
    static ColorTransform tint(Rgb color);
    bool isIdentity() const;
    // this applied after inner (the parent's transform is the outer one).
    ColorTransform concat(const ColorTransform& inner) const;
    // Apply to a colour with alpha (0..1); returns the new colour and writes the new alpha.
    Rgb apply(Rgb color, double& alpha) const;
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace rt
