#pragma once

// Geometry of drawn content in a form that hit tests and bounds can reuse: a symbol's shapes are
// flattened once per symbol, not on every test.

#include <optional>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace rt::detail {

struct Polyline {
    std::vector<Point> points;
    bool closed = true;
};

struct ShapeGeometry {
    std::vector<Polyline> lines;
    bool filled = false;
    double halfStroke = 0;
    // Ellipses are tested and bounded exactly rather than by their flattened outline.
    bool ellipse = false;
    Point center;
    double rx = 0;
    double ry = 0;
    std::optional<Rect> outlineBox;   // the outline's box, stroke left out
    std::optional<Rect> localBounds;  // stroke included
};

ShapeGeometry geometryOf(const Shape& shape);
// Axis-aligned box of the shape (stroke included) after `m`.
std::optional<Rect> boundsUnder(const ShapeGeometry& g, const Matrix& m);
bool hitsLocal(const ShapeGeometry& g, Point local);

std::optional<Rect> boundsUnder(const Graphics& g, const Matrix& m);

// Half-extents of a round pen of radius `half` after the linear part of `m`.
Point penExtents(const Matrix& m, double half);

}  // namespace rt::detail
