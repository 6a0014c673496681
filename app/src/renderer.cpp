#include "app/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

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

// Sets the source colour; false when the result is fully transparent.
bool setSource(cairo_t* cr, rt::Rgb color, double alpha, const Paint& paint) {
    if (!paint.plainColor) {
        color = paint.color.apply(color, alpha);
    }
    alpha = std::clamp(alpha * paint.alpha, 0.0, 1.0);
    if (!(alpha > 0)) {
        return false;
    }
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                          (color & 0xFF) / 255.0, alpha);
    return true;
}

void roundedRect(cairo_t* cr, rt::Rect r, double radius) {
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    radius = std::min({radius, r.width / 2, r.height / 2});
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

// FNV-1a over 64-bit words.
class Fingerprint {
  public:
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ = (h_ ^ ((v >> (i * 8)) & 0xFF)) * 0x100000001b3ULL;
        }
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

void fingerprintClip(Fingerprint& f, const rt::Clip& clip) {
    f.add(static_cast<std::uint64_t>(clip.visible() ? 1 : 0));
    if (!clip.visible()) {
        return;
    }
    f.add(clip.alpha());
    const rt::Matrix& m = clip.matrix();
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        f.add(v);
    }
    const rt::ColorTransform& c = clip.colorTransform();
    for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
                     c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset}) {
        f.add(v);
    }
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
    f.add(static_cast<std::uint64_t>(clip.numChildren()));
    for (const rt::ClipPtr& child : clip.children()) {
        fingerprintClip(f, *child);
    }
}

}  // namespace

std::uint64_t Renderer::signature(const rt::Clip& stage) {
    Fingerprint f;
    fingerprintClip(f, stage);
    return f.value();
}

Renderer::Renderer(Report report) : text_(std::move(report)) {}

void Renderer::render(cairo_t* cr, const rt::Clip& stage, const rt::StageInfo& info, double scale) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, info.width, info.height);
    cairo_set_source_rgb(cr, ((info.background >> 16) & 0xFF) / 255.0,
                         ((info.background >> 8) & 0xFF) / 255.0, (info.background & 0xFF) / 255.0);
    cairo_fill(cr);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);

    struct Walker {
        TextLayoutCache& text;
        void clip(cairo_t* c, const rt::Clip& clip, const Paint& parent) {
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
            setMatrix(c, paint.matrix);
            for (const rt::Shape* shape : clip.currentShapes()) {
                drawShape(c, *shape, paint);
            }
            if (!clip.graphics().empty()) {
                drawLines(c, clip.graphics(), paint);
            }
            if (const rt::TextField* field = clip.textField()) {
                drawText(c, *field, paint);
            }
            for (const rt::ClipPtr& child : clip.children()) {
                this->clip(c, *child, paint);
            }
        }
        void drawText(cairo_t* c, const rt::TextField& field, const Paint& paint) {
            const TextLayout& layout = text.layout(field);
            if (!layout.layout || !setSource(c, field.color, 1, paint)) {
                return;
            }
            cairo_save(c);
            cairo_translate(c, field.box.x, field.box.y);
            layout.draw(c);
            cairo_restore(c);
        }
    };
    Paint root;
    root.matrix = rt::Matrix{scale, 0, 0, scale, 0, 0};
    Walker{text_}.clip(cr, stage, root);
    cairo_restore(cr);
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
