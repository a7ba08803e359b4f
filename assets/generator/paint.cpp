/*
 * Implements the shared drawing helpers: colour blends, cairo gradient patterns, path builders,
 * soft glows, shaded fills and a seeded random source. Colours are 0–1 doubles mixed linearly, and
 * Lighter and Darker are Mix towards white or black. Path builders only add to the current path.
 * Glow, FillHull, FillVertical, Lens and BevelRect fill or stroke, and so consume what they draw.
 * Dice yields the same sequence for the same seed, so scattered details come out identical on
 * every run.
 */
#include "assets/generator/paint.h"

#include <cmath>

namespace zel_assets {

// t 0 gives a and t 1 gives b; black mixed with white at 0.25 gives 0.25 grey. t is not clamped,
// so values outside 0 to 1 extrapolate.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) {
    return Mix(c, {1, 1, 1}, t);
}
Rgb Darker(Rgb c, double t) {
    return Mix(c, {0, 0, 0}, t);
}

void SetColor(cairo_t* cr, Rgb color, double alpha) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

namespace {
// Each stop brings its own alpha, which defaults to 1.
void AddStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b,
                                          s.alpha);
    }
}
}  // namespace

CairoPatternPtr Linear(double x0, double y0, double x1, double y1,
                       std::initializer_list<Stop> stops) {
    CairoPatternPtr pattern(cairo_pattern_create_linear(x0, y0, x1, y1));
    AddStops(pattern.get(), stops);
    return pattern;
}

// The concentric form: both circles share the centre cx, cy.
CairoPatternPtr Radial(double cx, double cy, double r0, double r1,
                       std::initializer_list<Stop> stops) {
    return Radial(cx, cy, r0, cx, cy, r1, stops);
}

CairoPatternPtr Radial(double fx, double fy, double r0, double cx, double cy, double r1,
                       std::initializer_list<Stop> stops) {
    CairoPatternPtr pattern(cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1));
    AddStops(pattern.get(), stops);
    return pattern;
}

// The unit circle is scaled into the ellipse. Restoring after building the path keeps its shape
// while later strokes use the unscaled line width. new_sub_path stops a line joining it to any
// earlier point.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side, so opposite corner arcs never overlap: a 58 ×
    // 10 box asked for radius 8 gets 5.
    const double r = std::fmin(radius, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    // Corners run clockwise from the top right, and each arc is joined to the one before by a
    // straight edge.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Takes flat x, y pairs: the first pair moves, each later pair draws a line, and the shape is
// closed back to the start.
void PolygonPath(cairo_t* cr, std::initializer_list<double> xy) {
    auto it = xy.begin();
    cairo_new_sub_path(cr);
    bool first = true;
    while (it != xy.end()) {
        const double x = *it++;
        const double y = *it++;
        if (first) {
            cairo_move_to(cr, x, y);
            first = false;
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha) {
    GlowEllipse(cr, cx, cy, radius, radius, color, alpha);
}

void GlowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb color, double alpha) {
    // A zero or negative radius draws nothing. This also avoids scaling by zero, which cairo
    // cannot invert.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The stops are set in unit space after the scale, so offset 1 lands on rx, ry. The centre is
    // lightened by 0.6, and alpha falls through 1, 0.75, 0.25 and 0 at offsets 0, 0.25, 0.6 and 1.
    auto pattern = Radial(0, 0, 0, 1,
                          {{0, Lighter(color, 0.6), alpha},
                           {0.25, color, alpha * 0.75},
                           {0.6, color, alpha * 0.25},
                           {1, color, 0}});
    cairo_set_source(cr, pattern.get());
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void FillHull(cairo_t* cr, Rgb base, double top, double bottom, double rim_width) {
    auto pattern = Linear(0, top, 0, bottom,
                          {{0, Lighter(base, 0.55)},
                           {0.35, base},
                           {0.75, Darker(base, 0.35)},
                           {1, Darker(base, 0.6)}});
    cairo_set_source(cr, pattern.get());
    // fill_preserve keeps the path for the rim stroke that follows.
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(base, 0.7));
    cairo_set_line_width(cr, rim_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void FillVertical(cairo_t* cr, double top, double bottom, Rgb top_color, Rgb bottom_color,
                  double alpha) {
    auto pattern = Linear(0, top, 0, bottom, {{0, top_color, alpha}, {1, bottom_color, alpha}});
    cairo_set_source(cr, pattern.get());
    cairo_fill(cr);
}

void Lens(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb color) {
    EllipsePath(cr, cx, cy, rx, ry);
    // The highlight's focus sits up and left of centre. The outer circle takes the larger radius,
    // so the gradient spans the whole ellipse.
    auto pattern = Radial(cx - rx * 0.35, cy - ry * 0.4, 0, cx, cy, std::fmax(rx, ry),
                          {{0, Lighter(color, 0.85)}, {0.35, color}, {1, Darker(color, 0.55)}});
    cairo_set_source(cr, pattern.get());
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(color, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // A small white specular spot in the upper-left quarter, filled over the lens.
    EllipsePath(cr, cx - rx * 0.3, cy - ry * 0.4, rx * 0.28, ry * 0.18);
    SetColor(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
}

void BevelRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face,
               double bevel) {
    RoundedRectPath(cr, x, y, w, h, radius);
    auto edge =
        Linear(x, y, x + w * 0.3, y + h, {{0, Lighter(face, 0.5)}, {1, Darker(face, 0.55)}});
    cairo_set_source(cr, edge.get());
    cairo_fill(cr);
    // The inner face is inset by bevel on every side, and its radius shrinks by the same amount,
    // floored at 0, so the corners stay parallel.
    RoundedRectPath(cr, x + bevel, y + bevel, w - 2 * bevel, h - 2 * bevel,
                    std::fmax(0, radius - bevel));
    auto inner = Linear(0, y, 0, y + h, {{0, Lighter(face, 0.12)}, {1, Darker(face, 0.18)}});
    cairo_set_source(cr, inner.get());
    cairo_fill(cr);
}

// After the xorshift steps, the top 24 bits of the state divided by 2^24 = 16777216 give a value
// in [0, 1) that is exact in a double.
double Dice::Unit() {
    // xorshift32: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) / 16777216.0;
}

}  // namespace zel_assets
