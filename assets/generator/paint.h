#pragma once
// Colours, gradients, glows and shapes shared by all the game's pictures.
#include <cstdint>
#include <initializer_list>

#include "assets/generator/cairo_handles.h"

namespace zel_assets {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // towards white
Rgb Darker(Rgb c, double t);   // towards black

struct Stop {
    double offset;
    Rgb color;
    double alpha = 1.0;
};

void SetColor(cairo_t* cr, Rgb color, double alpha = 1.0);
CairoPatternPtr Linear(double x0, double y0, double x1, double y1,
                       std::initializer_list<Stop> stops);
CairoPatternPtr Radial(double cx, double cy, double r0, double r1,
                       std::initializer_list<Stop> stops);
CairoPatternPtr Radial(double fx, double fy, double r0, double cx, double cy, double r1,
                       std::initializer_list<Stop> stops);

// Paths.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void PolygonPath(cairo_t* cr, std::initializer_list<double> xy);

// A soft round light that fades to nothing at its radius.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha = 1.0);
// An elongated light, for bolts and engine flames.
void GlowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb color,
                 double alpha = 1.0);

// Fills the current path as a lit metal hull: light from above, a dark
// underside and a thin darker rim. Consumes the path.
void FillHull(cairo_t* cr, Rgb base, double top, double bottom, double rim_width = 1.2);

// Fills the current path with a vertical gradient. Consumes the path.
void FillVertical(cairo_t* cr, double top, double bottom, Rgb top_color, Rgb bottom_color,
                  double alpha = 1.0);

// A glossy dome or lens: a radial highlight near its top left.
void Lens(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb color);

// A bevelled plate (panels, frames): lighter top-left edge, darker bottom-right.
void BevelRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face,
               double bevel);

// Deterministic pseudo-random numbers for scattered details (debris, stars).
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double Unit();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

  private:
    std::uint32_t state_;
};

}  // namespace zel_assets
