// The player's fighter: a silver-blue arrow facing right with a cyan canopy,
// and the same ship inside its shield bubble.
#include <cmath>

#include "assets/generator/art.h"
#include "assets/generator/paint.h"
#include "assets/generator/palette.h"

namespace zel_assets {
namespace {

void EngineFlame(cairo_t* cr, int frame) {
    const double flicker[] = {1.0, 0.8, 0.92};
    const double len = 16 * flicker[(frame - 1) % 3];
    GlowEllipse(cr, 12, 25, len, 6, palette::kPlayerFlame, 0.9);
    GlowEllipse(cr, 14, 25, len * 0.55, 3, {1, 1, 1}, 0.8);
}

void Hull(cairo_t* cr, int frame) {
    // Rear wings, upper and lower.
    PolygonPath(cr, {30, 22, 44, 6, 58, 6, 62, 20});
    FillHull(cr, palette::kPlayerWing, 6, 22);
    PolygonPath(cr, {30, 28, 44, 44, 58, 44, 62, 30});
    FillHull(cr, palette::kPlayerWing, 28, 44);
    // Wing tips: cyan running lights that blink through the frames.
    const double tip = frame == 2 ? 1.0 : 0.55;
    Glow(cr, 52, 7, 4, palette::kPlayerShot, tip);
    Glow(cr, 52, 43, 4, palette::kPlayerShot, tip);

    // Fuselage: a long arrow from the engine block to the nose.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 18);
    cairo_line_to(cr, 60, 15);
    cairo_curve_to(cr, 80, 15, 92, 21, 98, 25);
    cairo_curve_to(cr, 92, 29, 80, 35, 60, 35);
    cairo_line_to(cr, 18, 32);
    cairo_close_path(cr);
    FillHull(cr, palette::kPlayerHull, 15, 35);
    // Engine block.
    RoundedRectPath(cr, 14, 17, 14, 16, 3);
    FillHull(cr, Darker(palette::kPlayerHull, 0.3), 17, 33);
    // Accent stripe along the side.
    PolygonPath(cr, {34, 26, 78, 26, 86, 28, 34, 29});
    SetColor(cr, palette::kPlayerAccent, 0.9);
    cairo_fill(cr);
    // Canopy.
    Lens(cr, 70, 21, 11, 4.5, palette::kPlayerCanopy);
    // Cannon under the nose, where the shots leave.
    RoundedRectPath(cr, 56, 23.5, 30, 3, 1.5);
    SetColor(cr, Darker(palette::kPlayerHull, 0.45));
    cairo_fill(cr);
}

void ShieldBubble(cairo_t* cr, int frame) {
    const Rgb c = palette::kShield;
    cairo_save(cr);
    cairo_translate(cr, 50, 25);
    cairo_scale(cr, 1, 23.5 / 48.5);
    cairo_arc(cr, 0, 0, 48.5, 0, 2 * M_PI);
    auto fill = Radial(0, 0, 0, 48.5,
                       {{0, c, 0.0}, {0.7, c, 0.08}, {0.92, c, 0.35}, {1, Lighter(c, 0.5), 0.85}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_restore(cr);
    // A bright arc sweeping around the bubble, one third of a turn per frame.
    cairo_save(cr);
    cairo_translate(cr, 50, 25);
    cairo_scale(cr, 47, 22.5);
    const double start = (frame - 1) * 2 * M_PI / 3 - M_PI / 2;
    cairo_arc(cr, 0, 0, 1, start, start + 1.6);
    cairo_restore(cr);
    SetColor(cr, Lighter(c, 0.7), 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    EllipsePath(cr, 50, 25, 47.5, 22.5);
    SetColor(cr, c, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

}  // namespace

void DrawPlayer(cairo_t* cr, int frame, bool shielded) {
    EngineFlame(cr, frame);
    Hull(cr, frame);
    if (shielded) ShieldBubble(cr, frame);
}

}  // namespace zel_assets
