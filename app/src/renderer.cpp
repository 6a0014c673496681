#include "app/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>

namespace app {

namespace {

// What a clip inherits from its ancestors.
struct Paint {
    rt::Matrix matrix;
    double alpha = 1;
    rt::ColorTransform color;
    bool plainColor = true;  // `color` is the identity
};

void setMatrix(cairo_t* cr, const rt::Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &c);
}

// A singular or non-finite transform draws nothing (and would put cairo into an error state).
bool drawable(const rt::Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) &&
           std::isfinite(m.ty);
}

// A colour as drawn under what the clip inherits; `alpha` becomes the drawn opacity.
rt::Rgb paintedColor(rt::Rgb color, double& alpha, const Paint& paint) {
    if (!paint.plainColor) {
        color = paint.color.apply(color, alpha);
    }
    alpha = std::clamp(alpha * paint.alpha, 0.0, 1.0);
    return color;
}

// Sets the source colour; false when the result is fully transparent.
bool setSource(cairo_t* cr, rt::Rgb color, double alpha, const Paint& paint) {
    color = paintedColor(color, alpha, paint);
    if (!(alpha > 0)) {
        return false;
    }
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                          (color & 0xFF) / 255.0, alpha);
    return true;
}

// The same rectangle with a non-negative width and height.
rt::Rect normalized(rt::Rect r) {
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

// The corner radius a rounded rectangle is drawn with: at most half its shorter side.
double cornerRadius(const rt::Rect& normalizedBox, double radius) {
    return std::min({radius, normalizedBox.width / 2, normalizedBox.height / 2});
}

void roundedRect(cairo_t* cr, rt::Rect r, double radius) {
    r = normalized(r);
    radius = cornerRadius(r, radius);
    if (!(radius > 0)) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        return;
    }
    constexpr double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.right() - radius, r.y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, pi / 2);
    cairo_arc(cr, r.x + radius, r.bottom() - radius, radius, pi / 2, pi);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Builds the shape's outline as the current path; false when it has none.
bool buildPath(cairo_t* cr, const rt::Shape& shape) {
    cairo_new_path(cr);
    switch (shape.kind) {
        case rt::Shape::Kind::Rectangle:
            roundedRect(cr, shape.box, shape.cornerRadius);
            return true;
        case rt::Shape::Kind::Ellipse: {
            const double rx = std::abs(shape.box.width) / 2;
            const double ry = std::abs(shape.box.height) / 2;
            if (!(rx > 0) || !(ry > 0)) {
                return false;
            }
            cairo_save(cr);
            cairo_translate(cr, shape.box.x + shape.box.width / 2,
                            shape.box.y + shape.box.height / 2);
            cairo_scale(cr, rx, ry);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            cairo_restore(cr);  // keeps the path, restores the matrix for the stroke
            return true;
        }
        case rt::Shape::Kind::Polygon:
            if (shape.points.size() < 2) {
                return false;
            }
            cairo_move_to(cr, shape.points[0].x, shape.points[0].y);
            for (std::size_t i = 1; i < shape.points.size(); ++i) {
                cairo_line_to(cr, shape.points[i].x, shape.points[i].y);
            }
            cairo_close_path(cr);
            return true;
        case rt::Shape::Kind::Path: {
            rt::Point pen;
            bool started = false;
            for (const rt::PathCommand& cmd : shape.path) {
                switch (cmd.op) {
                    case rt::PathCommand::Op::MoveTo:
                        cairo_move_to(cr, cmd.to.x, cmd.to.y);
                        pen = cmd.to;
                        started = true;
                        break;
                    case rt::PathCommand::Op::LineTo:
                        if (!started) {
                            cairo_move_to(cr, pen.x, pen.y);
                            started = true;
                        }
                        cairo_line_to(cr, cmd.to.x, cmd.to.y);
                        pen = cmd.to;
                        break;
                    case rt::PathCommand::Op::QuadTo: {
                        if (!started) {
                            cairo_move_to(cr, pen.x, pen.y);
                            started = true;
                        }
                        // The quadratic curve as the cubic with the same shape.
                        const rt::Point c = cmd.control;
                        const rt::Point e = cmd.to;
                        cairo_curve_to(cr, pen.x + 2.0 / 3.0 * (c.x - pen.x),
                                       pen.y + 2.0 / 3.0 * (c.y - pen.y),
                                       e.x + 2.0 / 3.0 * (c.x - e.x), e.y + 2.0 / 3.0 * (c.y - e.y),
                                       e.x, e.y);
                        pen = e;
                        break;
                    }
                    case rt::PathCommand::Op::Close:
                        if (started) {
                            cairo_close_path(cr);
                        }
                        break;
                }
            }
            return started;
        }
    }
    return false;
}

void drawShape(cairo_t* cr, const rt::Shape& shape, const Paint& paint) {
    const bool fill = shape.fill.has_value();
    const bool stroke = shape.strokeWidth > 0;
    if (!fill && !stroke) {
        return;
    }
    if (!buildPath(cr, shape)) {
        return;
    }
    if (fill && setSource(cr, *shape.fill, shape.fillAlpha, paint)) {
        if (stroke) {
            cairo_fill_preserve(cr);
        } else {
            cairo_fill(cr);
        }
    }
    if (stroke && setSource(cr, shape.strokeColor, shape.strokeAlpha, paint)) {
        cairo_set_line_width(cr, shape.strokeWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

void drawLines(cairo_t* cr, const rt::Graphics& graphics, const Paint& paint) {
    const auto& segs = graphics.segments();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    std::size_t i = 0;
    while (i < segs.size()) {
        // Connected segments of one style are stroked as one polyline, so a translucent
        // stroke does not darken where its pieces meet.
        const rt::LineSegment& first = segs[i];
        cairo_new_path(cr);
        cairo_move_to(cr, first.from.x, first.from.y);
        cairo_line_to(cr, first.to.x, first.to.y);
        std::size_t j = i + 1;
        while (j < segs.size() && segs[j].from == segs[j - 1].to &&
               segs[j].thickness == first.thickness && segs[j].color == first.color &&
               segs[j].alpha == first.alpha) {
            cairo_line_to(cr, segs[j].to.x, segs[j].to.y);
            ++j;
        }
        if (first.thickness > 0 && setSource(cr, first.color, first.alpha, paint)) {
            cairo_set_line_width(cr, first.thickness);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        i = j;
    }
}

// FNV-1a style, a word at a time (every frame fingerprints every clip's drawing).
class Fingerprint {
  public:
    void add(std::uint64_t v) {
        h_ = (h_ ^ v) * 0x100000001b3ULL;
        h_ ^= h_ >> 29;
    }
    void add(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(const rt::Point& p) {
        add(p.x);
        add(p.y);
    }
    void add(const rt::Rect& r) {
        add(r.x);
        add(r.y);
        add(r.width);
        add(r.height);
    }
    void add(const std::string& s) {
        add(static_cast<std::uint64_t>(s.size()));
        for (char c : s) {
            h_ = (h_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

void fingerprintMatrix(Fingerprint& f, const rt::Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        f.add(v);
    }
}

void fingerprintColor(Fingerprint& f, const rt::ColorTransform& c) {
    for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
                     c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset}) {
        f.add(v);
    }
}

// The clip's own shapes, lines and text, without its transform, look or children.
void fingerprintOwnDrawing(Fingerprint& f, const rt::Clip& clip) {
    const auto shapes = clip.currentShapes();
    f.add(static_cast<std::uint64_t>(shapes.size()));
    for (const rt::Shape* s : shapes) {
        f.add(static_cast<std::uint64_t>(s->kind));
        f.add(s->box);
        f.add(s->cornerRadius);
        f.add(static_cast<std::uint64_t>(s->fill.value_or(0x1000000)));
        f.add(s->fillAlpha);
        f.add(s->strokeWidth);
        f.add(static_cast<std::uint64_t>(s->strokeColor));
        f.add(s->strokeAlpha);
        f.add(static_cast<std::uint64_t>(s->points.size()));
        for (const rt::Point& p : s->points) {
            f.add(p);
        }
        f.add(static_cast<std::uint64_t>(s->path.size()));
        for (const rt::PathCommand& cmd : s->path) {
            f.add(static_cast<std::uint64_t>(cmd.op));
            f.add(cmd.to);
            f.add(cmd.control);
        }
    }
    const auto& segments = clip.graphics().segments();
    f.add(static_cast<std::uint64_t>(segments.size()));
    for (const rt::LineSegment& seg : segments) {
        f.add(seg.from);
        f.add(seg.to);
        f.add(seg.thickness);
        f.add(static_cast<std::uint64_t>(seg.color));
        f.add(seg.alpha);
    }
    if (const rt::TextField* t = clip.textField()) {
        f.add(t->text);
        f.add(t->size);
        f.add(static_cast<std::uint64_t>(t->color));
        f.add(static_cast<std::uint64_t>(t->align));
        f.add(static_cast<std::uint64_t>(t->bold ? 1 : 0));
        f.add(t->box);
    } else {
        f.add(static_cast<std::uint64_t>(0x7E57));
    }
}

// One clip that draws something of its own, with what it inherits, in drawing order.
struct DrawItem {
    const rt::Clip* clip = nullptr;
    Paint paint;
    const TextLayout* text = nullptr;
    rt::Rect extent;  // target coordinates, before widening to whole pixels
};

// Text brings its own font options (the layout cache's context).
void setupContext(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

// The local box a shape's drawing stays inside: curves stay inside their control points, and
// the stroke reaches half its width out.
std::optional<rt::Rect> shapeExtent(const rt::Shape& shape) {
    std::optional<rt::Rect> box;
    const auto add = [&box](rt::Point p) { box = rt::unite(box, rt::Rect{p.x, p.y, 0, 0}); };
    switch (shape.kind) {
        case rt::Shape::Kind::Rectangle:
        case rt::Shape::Kind::Ellipse:
            add({shape.box.x, shape.box.y});
            add({shape.box.right(), shape.box.bottom()});
            break;
        case rt::Shape::Kind::Polygon:
            for (const rt::Point& p : shape.points) {
                add(p);
            }
            break;
        case rt::Shape::Kind::Path:
            add({0, 0});  // a line before the first move starts at the origin
            for (const rt::PathCommand& cmd : shape.path) {
                add(cmd.to);
                if (cmd.op == rt::PathCommand::Op::QuadTo) {
                    add(cmd.control);
                }
            }
            break;
    }
    if (box && shape.strokeWidth > 0) {
        const double half = shape.strokeWidth / 2;
        box = rt::Rect{box->x - half, box->y - half, box->width + 2 * half, box->height + 2 * half};
    }
    return box;
}

// The ink of a text field's glyphs, in the field's local coordinates; glyphs may reach outside
// the field's box. Hinting at the target's scale moves outlines by less than the pixel that
// every drawn box is widened by.
std::optional<rt::Rect> textExtent(const rt::TextField& field, const TextLayout& layout) {
    if (!layout.ink) {
        return std::nullopt;
    }
    return rt::Rect{field.box.x + layout.ink->x, field.box.y + layout.ink->y, layout.ink->width,
                    layout.ink->height};
}

// The clips that draw, in drawing order, with where their drawing may reach in the target.
struct Collector {
    TextLayoutCache& text;
    std::vector<DrawItem> items;

    void clip(const rt::Clip& clip, const Paint& parent) {
        if (!clip.visible()) {
            return;
        }
        Paint paint;
        paint.alpha = parent.alpha * clip.alpha();
        if (!(paint.alpha > 0)) {
            return;
        }
        paint.matrix = parent.matrix * clip.matrix();
        if (!drawable(paint.matrix)) {
            return;
        }
        if (clip.colorTransform().isIdentity()) {
            paint.color = parent.color;
            paint.plainColor = parent.plainColor;
        } else {
            paint.color = parent.color.concat(clip.colorTransform());
            paint.plainColor = false;
        }
        std::optional<rt::Rect> local;
        for (const rt::Shape* shape : clip.currentShapes()) {
            local = rt::unite(local, shapeExtent(*shape));
        }
        if (!clip.graphics().empty()) {
            local = rt::unite(local, clip.graphics().bounds());
        }
        const TextLayout* layout = nullptr;
        if (const rt::TextField* field = clip.textField()) {
            layout = &text.layout(*field);
            local = rt::unite(local, textExtent(*field, *layout));
        }
        if (local) {
            items.push_back({&clip, paint, layout, paint.matrix.mapRect(*local)});
        }
        for (const rt::ClipPtr& child : clip.children()) {
            this->clip(*child, paint);
        }
    }
};

void drawText(cairo_t* c, const rt::TextField& field, const TextLayout& layout,
              const Paint& paint) {
    if (!layout.layout || !setSource(c, field.color, 1, paint)) {
        return;
    }
    cairo_save(c);
    cairo_translate(c, field.box.x, field.box.y);
    layout.draw(c);
    cairo_restore(c);
}

// `shiftY`: whole pixels the target's rows are moved by.
void drawItem(cairo_t* cr, const DrawItem& item, int shiftY = 0) {
    const rt::Clip& clip = *item.clip;
    setMatrix(cr, shiftY == 0 ? item.paint.matrix
                              : rt::Matrix::translation(0, shiftY) * item.paint.matrix);
    for (const rt::Shape* shape : clip.currentShapes()) {
        drawShape(cr, *shape, item.paint);
    }
    if (!clip.graphics().empty()) {
        drawLines(cr, clip.graphics(), item.paint);
    }
    if (item.text != nullptr) {
        drawText(cr, *clip.textField(), *item.text, item.paint);
    }
}

Paint rootPaint(double scaleX, double scaleY) {
    Paint root;
    root.matrix = rt::Matrix{scaleX, 0, 0, scaleY, 0, 0};
    return root;
}

void setRgb(cairo_t* cr, rt::Rgb color) {
    cairo_set_source_rgb(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         (color & 0xFF) / 255.0);
}

}  // namespace

Renderer::Renderer(Report report) : text_(std::move(report)) {}

void Renderer::render(cairo_t* cr, const rt::Clip& stage, const rt::StageInfo& info, double scale) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, info.width, info.height);
    setRgb(cr, info.background);
    cairo_fill(cr);
    setupContext(cr);
    Collector collector{text_, {}};
    collector.clip(stage, rootPaint(scale, scale));
    for (const DrawItem& item : collector.items) {
        drawItem(cr, item);
    }
    cairo_restore(cr);
}

namespace {

// A frame whose changes cover more than this share of the target is drawn in full: one pass
// costs less than many overlapping ones.
constexpr double kMostOfTheTarget = 0.5;
// More rectangles than this are merged into fewer, larger ones.
constexpr std::size_t kMaxRects = 8;
// More changed drawings than this are not sorted out one by one.
constexpr std::size_t kManyRects = 64;
// Anti-aliasing touches the pixels around a shape's edge, and hinting moves glyphs by a
// fraction of a pixel: a drawing's box is widened by this many pixels.
constexpr int kBleed = 2;

// Far outside the target is as good as the target's edge, and keeps the ints sane.
constexpr double kFar = 1e6;

PixelRect pixelBox(const rt::Rect& r) {
    const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    const int x0 = whole(std::floor(r.x)) - kBleed;
    const int y0 = whole(std::floor(r.y)) - kBleed;
    const int x1 = whole(std::ceil(r.right())) + kBleed;
    const int y1 = whole(std::ceil(r.bottom())) + kBleed;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool isEmpty(const PixelRect& r) {
    return r.width <= 0 || r.height <= 0;
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect unionOf(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long area(const PixelRect& r) {
    return static_cast<long long>(r.width) * r.height;
}

// Overlapping or touching rectangles become one; then the pair whose union wastes least is
// merged until a handful remain.
std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const PixelRect& a = rects[i];
                const PixelRect& b = rects[j];
                if (a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
                    b.y <= a.y + a.height) {
                    rects[i] = unionOf(a, b);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    while (rects.size() > kMaxRects) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        long long bestWaste = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long waste =
                    area(unionOf(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (bestWaste < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects[bestI] = unionOf(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    return rects;
}

// A coordinate within rounding of a pixel edge is on it (cairo rounds to 1/256 pixel).
double snapped(double v) {
    const double whole = std::round(v);
    return std::abs(v - whole) < 1e-6 ? whole : v;
}

// The target pixels an opaque rectangle of the clip covers whole, or an empty rectangle:
// whatever was drawn under them before is painted over exactly.
PixelRect opaqueInterior(const DrawItem& item) {
    const rt::Matrix& m = item.paint.matrix;
    if (m.b != 0 || m.c != 0) {
        return {};
    }
    PixelRect best;
    for (const rt::Shape* shape : item.clip->currentShapes()) {
        if (shape->kind != rt::Shape::Kind::Rectangle || !shape->fill) {
            continue;
        }
        double alpha = shape->fillAlpha;
        paintedColor(*shape->fill, alpha, item.paint);
        if (alpha < 1) {
            continue;
        }
        rt::Rect r = normalized(shape->box);
        // Inside the rounded corners: the rectangle inset by the radius is filled whole.
        const double inset = std::max(0.0, cornerRadius(r, shape->cornerRadius));
        r = {r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
        const rt::Rect mapped = m.mapRect(r);
        const auto edge = [](double v) { return std::clamp(v, -kFar, kFar); };
        const int x0 = static_cast<int>(std::ceil(edge(snapped(mapped.x))));
        const int y0 = static_cast<int>(std::ceil(edge(snapped(mapped.y))));
        const int x1 = static_cast<int>(std::floor(edge(snapped(mapped.right()))));
        const int y1 = static_cast<int>(std::floor(edge(snapped(mapped.bottom()))));
        const PixelRect inside{x0, y0, x1 - x0, y1 - y0};
        if (!isEmpty(inside) && area(inside) > area(best)) {
            best = inside;
        }
    }
    return best;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return unionOf(outer, inner) == outer;
}

// What opaque rectangles paint over whole, so that drawing it first would change no pixel.
struct Occlusion {
    // For each drawing, in drawing order: whether later covers hide all of it that reaches the
    // target.
    std::vector<bool> hidden;
    // The largest covers, in target pixels.
    std::vector<PixelRect> covers;

    bool covered(const PixelRect& r) const {
        return std::any_of(covers.begin(), covers.end(),
                           [&](const PixelRect& c) { return contains(c, r); });
    }
};

Occlusion findOcclusion(const std::vector<DrawItem>& items, const std::vector<PixelRect>& boxes,
                        const PixelRect& target) {
    // A few large covers are what hide anything; more would only cost comparisons.
    constexpr std::size_t kCovers = 4;
    Occlusion o;
    o.hidden.assign(items.size(), false);
    for (std::size_t i = items.size(); i-- > 0;) {
        const PixelRect reach = intersection(boxes[i], target);
        o.hidden[i] = isEmpty(reach) || o.covered(reach);
        const PixelRect cover = intersection(opaqueInterior(items[i]), target);
        if (isEmpty(cover)) {
            continue;
        }
        if (o.covers.size() < kCovers) {
            o.covers.push_back(cover);
            continue;
        }
        auto smallest = std::min_element(
            o.covers.begin(), o.covers.end(),
            [](const PixelRect& x, const PixelRect& y) { return area(x) < area(y); });
        if (area(*smallest) < area(cover)) {
            *smallest = cover;
        }
    }
    return o;
}

}  // namespace

FrameDamage Renderer::renderFrame(cairo_surface_t* target, const rt::Clip& stage,
                                  const rt::StageInfo& info, bool full) {
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    if (width <= 0 || height <= 0 || info.width <= 0 || info.height <= 0) {
        return {};
    }
    const PixelRect whole{0, 0, width, height};
    ContextPtr cr(cairo_create(target));
    setupContext(cr.get());

    Collector collector{text_, {}};
    // The stage fills the target to its last whole pixel: a stage edge inside a pixel would
    // show the stage's background through that pixel, a seam beside the bars.
    collector.clip(stage, rootPaint(static_cast<double>(width) / info.width,
                                    static_cast<double>(height) / info.height));
    std::vector<DrawnRecord> drawn;
    drawn.reserve(collector.items.size());
    for (const DrawItem& item : collector.items) {
        Fingerprint f;
        fingerprintMatrix(f, item.paint.matrix);
        f.add(item.paint.alpha);
        f.add(static_cast<std::uint64_t>(item.paint.plainColor ? 1 : 0));
        fingerprintColor(f, item.paint.color);
        fingerprintOwnDrawing(f, *item.clip);
        drawn.push_back({item.clip, f.value(), pixelBox(item.extent)});
    }

    full = full || last_.target != target || last_.width != width || last_.height != height ||
           !(last_.info == info);
    std::vector<PixelRect> changed;
    if (!full) {
        // What each clip drew last time, by identity. A clip gone and a new one at its address
        // compare by what they draw, which is all that matters for the pixels.
        std::unordered_map<const rt::Clip*, std::size_t> before;
        before.reserve(last_.drawn.size());
        for (std::size_t i = 0; i < last_.drawn.size(); ++i) {
            before.emplace(last_.drawn[i].clip, i);
        }
        std::vector<bool> kept(last_.drawn.size(), false);
        std::vector<std::size_t> newOrder;  // indices into last_.drawn, in today's order
        std::size_t added = 0;
        for (const DrawnRecord& now : drawn) {
            const auto it = before.find(now.clip);
            if (it == before.end()) {
                changed.push_back(now.box);
                ++added;
                continue;
            }
            const DrawnRecord& was = last_.drawn[it->second];
            kept[it->second] = true;
            newOrder.push_back(it->second);
            if (was.print != now.print || !(was.box == now.box)) {
                changed.push_back(was.box);
                changed.push_back(now.box);
            }
        }
        std::vector<std::size_t> oldOrder;
        for (std::size_t i = 0; i < last_.drawn.size(); ++i) {
            if (kept[i]) {
                oldOrder.push_back(i);
            } else {
                changed.push_back(last_.drawn[i].box);
            }
        }
        // Clips that changed places in the drawing order: outside the first and last place
        // that differ, every clip has the same ones below and above it as before.
        std::size_t first = 0;
        while (first < oldOrder.size() && oldOrder[first] == newOrder[first]) {
            ++first;
        }
        std::size_t end = oldOrder.size();
        while (end > first && oldOrder[end - 1] == newOrder[end - 1]) {
            --end;
        }
        for (std::size_t i = first; i < end; ++i) {
            changed.push_back(last_.drawn[oldOrder[i]].box);
            changed.push_back(last_.drawn[newOrder[i]].box);
        }
        // Mostly new clips: a new screen.
        full = 2 * added > drawn.size();
    }

    FrameDamage damage;
    if (full) {
        damage.rects.push_back(whole);
    } else {
        for (PixelRect& r : changed) {
            r = intersection(r, whole);
        }
        std::erase_if(changed, isEmpty);
        if (changed.size() > kManyRects) {
            // Merging is quadratic: a change this scattered is one rectangle around it all.
            PixelRect around = changed.front();
            for (const PixelRect& r : changed) {
                around = unionOf(around, r);
            }
            changed.assign(1, around);
        }
        damage.rects = mergeRects(std::move(changed));
        long long covered = 0;
        for (const PixelRect& r : damage.rects) {
            covered += area(r);
        }
        if (static_cast<double>(covered) > kMostOfTheTarget * static_cast<double>(area(whole))) {
            full = true;
            damage.rects.assign(1, whole);
        }
    }
    damage.full = full;

    std::vector<PixelRect> boxes;
    boxes.reserve(drawn.size());
    for (const DrawnRecord& record : drawn) {
        boxes.push_back(record.box);
    }
    const Occlusion occlusion = findOcclusion(collector.items, boxes, whole);

    // The stage's background over `rects`, then every drawing that reaches one of them; both
    // only where no opaque rectangle paints over them.
    const auto paint = [&](cairo_t* c, const std::vector<PixelRect>& rects, int shiftY) {
        cairo_identity_matrix(c);
        cairo_translate(c, 0, shiftY);
        setRgb(c, info.background);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        for (const PixelRect& r : rects) {
            if (!occlusion.covered(r)) {
                cairo_rectangle(c, r.x, r.y, r.width, r.height);
                cairo_fill(c);
            }
        }
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
        for (std::size_t i = 0; i < collector.items.size(); ++i) {
            if (occlusion.hidden[i]) {
                continue;
            }
            const bool reaches = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
                return !isEmpty(intersection(drawn[i].box, r));
            });
            if (reaches) {
                drawItem(c, collector.items[i], shiftY);
            }
        }
    };
    if (full) {
        paint(cr.get(), damage.rects, 0);
    } else {
        // cairo's anti-aliasing of an edge that a clip's side cuts differs by a shade from
        // the same edge drawn whole. So changed rectangles are drawn into a band as wide as
        // the target, which only rows bound (as the target itself does), and copied from it;
        // rectangles that share rows share a band.
        std::vector<PixelRect> byRow = damage.rects;
        std::sort(byRow.begin(), byRow.end(),
                  [](const PixelRect& a, const PixelRect& b) { return a.y < b.y; });
        cairo_surface_flush(target);
        unsigned char* to = cairo_image_surface_get_data(target);
        const int toStride = cairo_image_surface_get_stride(target);
        for (std::size_t first = 0; first < byRow.size();) {
            const int top = byRow[first].y;
            int bottom = top + byRow[first].height;
            std::size_t end = first + 1;
            while (end < byRow.size() && byRow[end].y < bottom) {
                bottom = std::max(bottom, byRow[end].y + byRow[end].height);
                ++end;
            }
            const std::vector<PixelRect> group(byRow.begin() + static_cast<std::ptrdiff_t>(first),
                                               byRow.begin() + static_cast<std::ptrdiff_t>(end));
            first = end;
            const int rows = bottom - top;
            if (!band_ || cairo_image_surface_get_width(band_.get()) != width ||
                cairo_image_surface_get_height(band_.get()) < rows) {
                // At least a quarter of the target, so that a change growing frame by frame
                // does not allocate anew every frame.
                const int grown = std::min(height, std::max(rows, height / 4));
                band_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, grown));
            }
            {
                ContextPtr bandCr(cairo_create(band_.get()));
                setupContext(bandCr.get());
                // Only the band's rows are drawn; a clip as wide as the band cuts no edge.
                cairo_rectangle(bandCr.get(), 0, 0, width, rows);
                cairo_clip(bandCr.get());
                paint(bandCr.get(), group, -top);
            }
            cairo_surface_flush(band_.get());
            const unsigned char* from = cairo_image_surface_get_data(band_.get());
            const int fromStride = cairo_image_surface_get_stride(band_.get());
            for (const PixelRect& r : group) {
                for (int row = r.y; row < r.y + r.height; ++row) {
                    std::memcpy(
                        to + static_cast<std::ptrdiff_t>(row) * toStride + r.x * 4,
                        from + static_cast<std::ptrdiff_t>(row - top) * fromStride + r.x * 4,
                        static_cast<std::size_t>(r.width) * 4);
                }
            }
        }
        cairo_surface_mark_dirty(target);
    }
    cairo_surface_flush(target);

    last_.target = target;
    last_.width = width;
    last_.height = height;
    last_.info = info;
    last_.drawn = std::move(drawn);
    return damage;
}

SurfacePtr Renderer::renderImage(const rt::Clip& stage, const rt::StageInfo& info, double scale) {
    const int w = std::max(1, static_cast<int>(std::lround(info.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(info.height * scale)));
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    ContextPtr cr(cairo_create(surface.get()));
    render(cr.get(), stage, info, scale);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace app
