#include "app/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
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
    PixelRect box;    // the pixels it may touch, in a frame of renderFrame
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
        // A drawing whose place on the target overflows (a clip scaled by a huge factor) is
        // nowhere to be seen, and its box could not be counted in pixels.
        if (const std::optional<rt::Rect> extent =
                local ? std::optional(paint.matrix.mapRect(*local)) : std::nullopt;
            extent && std::isfinite(extent->x) && std::isfinite(extent->y) &&
            std::isfinite(extent->width) && std::isfinite(extent->height)) {
            items.push_back({&clip, paint, layout, *extent, {}});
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

// Drawings far larger than any target (a module's huge ellipse, a stroke thousands of pixels
// wide scaled up, a clip scaled by a huge factor) are left out. Cairo draws a curve, and the
// round joins and caps of a stroke, as straight pieces in proportion to their size on the
// target, so they would take without end; it renders each glyph whole, and past its reach it
// gives up on a glyph, leaking a little each time. Straight fills of any size are drawn.
constexpr double kFarBeyondAnyTarget = 65536;

bool beyondAnyTarget(const std::optional<rt::Rect>& local, const rt::Matrix& matrix) {
    if (!local) {
        return false;
    }
    const rt::Rect onTarget = matrix.mapRect(*local);
    return !(onTarget.width <= kFarBeyondAnyTarget && onTarget.height <= kFarBeyondAnyTarget);
}

bool curved(const rt::Shape& shape) {
    return shape.strokeWidth > 0 || shape.kind == rt::Shape::Kind::Ellipse ||
           (shape.kind == rt::Shape::Kind::Rectangle && shape.cornerRadius > 0) ||
           std::any_of(shape.path.begin(), shape.path.end(), [](const rt::PathCommand& c) {
               return c.op == rt::PathCommand::Op::QuadTo;
           });
}

// `shiftY`: whole pixels the target's rows are moved by.
void drawItem(cairo_t* cr, const DrawItem& item, int shiftY = 0) {
    const rt::Clip& clip = *item.clip;
    setMatrix(cr, shiftY == 0 ? item.paint.matrix
                              : rt::Matrix::translation(0, shiftY) * item.paint.matrix);
    for (const rt::Shape* shape : clip.currentShapes()) {
        if (!curved(*shape) || !beyondAnyTarget(shapeExtent(*shape), item.paint.matrix)) {
            drawShape(cr, *shape, item.paint);
        }
    }
    if (!clip.graphics().empty()) {
        drawLines(cr, clip.graphics(), item.paint);
    }
    if (item.text != nullptr &&
        !beyondAnyTarget(textExtent(*clip.textField(), *item.text), item.paint.matrix)) {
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

Renderer::Renderer(TextLayoutCache text) : text_(std::move(text)) {}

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
    text_.endFrame();
}

namespace {

// A frame whose changes cover more than this share of the target is drawn in full: one pass
// costs less than many overlapping ones.
constexpr double kMostOfTheTarget = 0.5;
// More passes than this, each over every drawing, cost more than the rows between them.
constexpr std::size_t kMaxBands = 8;

// The clips that draw in a frame of a `width` by `height` target, in drawing order, each with
// the pixels it may touch. The stage fills the target to its last whole pixel: a stage edge
// inside a pixel would show the stage's background through that pixel, a seam beside the bars.
std::vector<DrawItem> collectFrame(TextLayoutCache& text, const rt::Clip& stage,
                                   const rt::StageInfo& info, int width, int height) {
    Collector collector{text, {}};
    collector.clip(stage, rootPaint(static_cast<double>(width) / info.width,
                                    static_cast<double>(height) / info.height));
    for (DrawItem& item : collector.items) {
        item.box = pixelsTouched(item.extent);
    }
    return std::move(collector.items);
}

// Each drawing's fingerprint and pixels, as the next frame compares them.
std::vector<DrawnRecord> recordsOf(const std::vector<DrawItem>& items) {
    std::vector<DrawnRecord> drawn;
    drawn.reserve(items.size());
    for (const DrawItem& item : items) {
        Fingerprint f;
        fingerprintMatrix(f, item.paint.matrix);
        f.add(item.paint.alpha);
        f.add(static_cast<std::uint64_t>(item.paint.plainColor ? 1 : 0));
        fingerprintColor(f, item.paint.color);
        fingerprintOwnDrawing(f, *item.clip);
        drawn.push_back({item.clip, f.value(), item.box});
    }
    return drawn;
}

// The pixels of a `width` by `height` target in which frame `now` may differ from frame
// `before`; nothing when the frame is better drawn whole: a new screen (mostly new clips), or
// changes over most of the target.
std::optional<Damage> changedPixels(const std::vector<DrawnRecord>& before,
                                    const std::vector<DrawnRecord>& now, int width, int height) {
    // What each clip drew last time, by identity. A clip gone and a new one at its address
    // compare by what they draw, which is all that matters for the pixels.
    std::unordered_map<const rt::Clip*, std::size_t> index;
    index.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        index.emplace(before[i].clip, i);
    }
    std::vector<PixelRect> changed;
    std::vector<bool> kept(before.size(), false);
    std::vector<std::size_t> newOrder;  // indices into `before`, in today's order
    std::size_t added = 0;
    for (const DrawnRecord& record : now) {
        const auto it = index.find(record.clip);
        if (it == index.end()) {
            changed.push_back(record.box);
            ++added;
            continue;
        }
        const DrawnRecord& was = before[it->second];
        kept[it->second] = true;
        newOrder.push_back(it->second);
        if (was.print != record.print || !(was.box == record.box)) {
            changed.push_back(was.box);
            changed.push_back(record.box);
        }
    }
    if (2 * added > now.size()) {
        return std::nullopt;
    }
    std::vector<std::size_t> oldOrder;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (kept[i]) {
            oldOrder.push_back(i);
        } else {
            changed.push_back(before[i].box);
        }
    }
    // Clips that changed places in the drawing order: outside the first and last place that
    // differ, every clip has the same ones below and above it as before.
    std::size_t first = 0;
    while (first < oldOrder.size() && oldOrder[first] == newOrder[first]) {
        ++first;
    }
    std::size_t end = oldOrder.size();
    while (end > first && oldOrder[end - 1] == newOrder[end - 1]) {
        --end;
    }
    for (std::size_t i = first; i < end; ++i) {
        changed.push_back(before[oldOrder[i]].box);
        changed.push_back(before[newOrder[i]].box);
    }
    Damage damage(width, height);
    damage.add(changed);
    if (damage.share() > kMostOfTheTarget) {
        return std::nullopt;
    }
    return damage;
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
        const PixelRect inside = pixelsInside(m.mapRect(r));
        if (area(inside) > area(best)) {
            best = inside;
        }
    }
    return best;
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

Occlusion findOcclusion(const std::vector<DrawItem>& items, const PixelRect& target) {
    // A few large covers are what hide anything; more would only cost comparisons.
    constexpr std::size_t kCovers = 4;
    Occlusion o;
    o.hidden.assign(items.size(), false);
    for (std::size_t i = items.size(); i-- > 0;) {
        const PixelRect reach = intersection(items[i].box, target);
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

// A frame's drawings over its background, where no opaque rectangle paints over them.
struct FramePainter {
    const std::vector<DrawItem>& items;
    Occlusion occlusion;
    rt::Rgb background = 0;

    // The background over `rects`, then every drawing that reaches one of them, into a
    // context whose rows are the target's moved by `shiftY`.
    void paint(cairo_t* c, const std::vector<PixelRect>& rects, int shiftY) const {
        cairo_identity_matrix(c);
        cairo_translate(c, 0, shiftY);
        setRgb(c, background);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        // One fill for all: the rectangles are disjoint and on whole pixels.
        cairo_new_path(c);
        for (const PixelRect& r : rects) {
            if (!occlusion.covered(r)) {
                cairo_rectangle(c, r.x, r.y, r.width, r.height);
            }
        }
        cairo_fill(c);
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (occlusion.hidden[i]) {
                continue;
            }
            const bool reaches = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
                return !isEmpty(intersection(items[i].box, r));
            });
            if (reaches) {
                drawItem(c, items[i], shiftY);
            }
        }
    }
};

void paintWhole(cairo_surface_t* target, const FramePainter& painter, const PixelRect& whole) {
    ContextPtr cr(cairo_create(target));
    setupContext(cr.get());
    painter.paint(cr.get(), {whole}, 0);
}

// cairo's anti-aliasing of an edge that a clip's side cuts differs by a shade from the same
// edge drawn whole. So each band of changed rows is drawn into `band`, a surface as wide as the
// target that only rows bound (as the target itself does), and its changed rectangles are
// copied from it.
void paintBands(cairo_surface_t* target, SurfacePtr& band, const std::vector<Damage::Band>& bands,
                const FramePainter& painter) {
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    cairo_surface_flush(target);
    unsigned char* to = cairo_image_surface_get_data(target);
    const int toStride = cairo_image_surface_get_stride(target);
    for (const Damage::Band& rows : bands) {
        const int count = rows.bottom - rows.top;
        if (!band || cairo_image_surface_get_width(band.get()) != width ||
            cairo_image_surface_get_height(band.get()) < count) {
            // At least a quarter of the target, so that a change growing frame by frame does
            // not allocate anew every frame.
            const int grown = std::min(height, std::max(count, height / 4));
            band.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, grown));
        }
        {
            ContextPtr bandCr(cairo_create(band.get()));
            setupContext(bandCr.get());
            // Only the band's rows are drawn; a clip as wide as the band cuts no edge.
            cairo_rectangle(bandCr.get(), 0, 0, width, count);
            cairo_clip(bandCr.get());
            painter.paint(bandCr.get(), rows.rects, -rows.top);
        }
        cairo_surface_flush(band.get());
        const unsigned char* from = cairo_image_surface_get_data(band.get());
        const int fromStride = cairo_image_surface_get_stride(band.get());
        for (const PixelRect& r : rows.rects) {
            for (int row = r.y; row < r.y + r.height; ++row) {
                std::memcpy(
                    to + static_cast<std::ptrdiff_t>(row) * toStride + r.x * 4,
                    from + static_cast<std::ptrdiff_t>(row - rows.top) * fromStride + r.x * 4,
                    static_cast<std::size_t>(r.width) * 4);
            }
        }
    }
    cairo_surface_mark_dirty(target);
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
    const std::vector<DrawItem> items = collectFrame(text_, stage, info, width, height);
    std::vector<DrawnRecord> drawn = recordsOf(items);
    const bool sameFrame = last_.target == target && last_.width == width &&
                           last_.height == height && last_.info == info;
    const std::optional<Damage> changed =
        full || !sameFrame ? std::nullopt : changedPixels(last_.drawn, drawn, width, height);
    const FramePainter painter{items, findOcclusion(items, whole), info.background};

    FrameDamage damage;
    if (changed) {
        damage.rects = changed->rects();
        paintBands(target, band_, changed->bands(kMaxBands), painter);
    } else {
        damage.full = true;
        damage.rects.assign(1, whole);
        paintWhole(target, painter, whole);
    }
    cairo_surface_flush(target);

    last_ = {target, width, height, info, std::move(drawn)};
    text_.endFrame();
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
