#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// One step of a path outline, in the clip's local coordinates.
struct PathCommand {
    enum class Op { MoveTo, LineTo, QuadTo, Close };
    Op op = Op::MoveTo;
    Point to;       // end point (unused for Close)
    Point control;  // control point of QuadTo
    friend bool operator==(const PathCommand&, const PathCommand&) = default;
};

// A vector shape that a frame of a symbol draws.
struct Shape {
    enum class Kind { Rectangle, Ellipse, Polygon, Path };
    Kind kind = Kind::Rectangle;
    // Rectangle: the box (x, y, width, height) and corner radius. Ellipse: its bounding box.
    Rect box;
    double cornerRadius = 0;
    // Polygon: closed outline of points. Path: the commands; a path is filled as closed.
    std::vector<Point> points;
    std::vector<PathCommand> path;
    std::optional<Rgb> fill;  // none: not filled
    double fillAlpha = 1;
    double strokeWidth = 0;  // 0: no stroke
    Rgb strokeColor = 0;
    double strokeAlpha = 1;
    friend bool operator==(const Shape&, const Shape&) = default;

    // The outline as polygons (curves flattened); used by hit tests and bounds.
    std::vector<std::vector<Point>> outlines() const;
    // Local bounds including half the stroke width; nullopt for an empty shape.
    std::optional<Rect> bounds() const;
    // Whether a local point lies on the fill or within the stroke.
    bool hits(Point local) const;
};

enum class TextAlign { Left, Center, Right };

// A text field: a leaf clip that shows one Unicode (UTF-8) text in a box.
struct TextField {
    std::string text;
    double size = 24;
    Rgb color = 0x000000;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    Rect box{0, 0, 100, 30};  // local coordinates; the text is laid out inside
    friend bool operator==(const TextField&, const TextField&) = default;
};

// A straight line drawn at run time (link lines, drawing strokes).
struct LineSegment {
    Point from;
    Point to;
    double thickness = 1;
    Rgb color = 0;
    double alpha = 1;
};

// Runtime vector drawing: clear, line style, move-to, line-to.
class Graphics {
  public:
    // Removes every line and the line style; the pen goes back to (0, 0).
    void clear();
    void lineStyle(double thickness, Rgb color, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    const std::vector<LineSegment>& segments() const { return segments_; }
    bool empty() const { return segments_.empty(); }
    std::optional<Rect> bounds() const;  // half the thickness included
    bool hits(Point local) const;        // within half the thickness (at least 0.5) of a segment
    // Bumped on every change; lets a renderer cache.
    unsigned version() const { return version_; }

  private:
    std::vector<LineSegment> segments_;
    Point pen_;
    bool styled_ = false;   // no line style set yet: line-to only moves the pen
    double thickness_ = 0;  // 0: a hairline
    Rgb color_ = 0;
    double alpha_ = 1;
    unsigned version_ = 0;
};

}  // namespace rt
