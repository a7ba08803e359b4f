// Bonus capsules: a glass orb in the colour of what it gives, with an icon,
// and a glint running round its rim through the three frames. The star of
// the background field lives here too: both are small glowing dots.
#include <cmath>

#include "assets/generator/art.h"
#include "assets/generator/paint.h"
#include "assets/generator/palette.h"

namespace zel_assets {
namespace {

Rgb BonusColor(int kind) {
    switch (kind) {
        case 1:
            return palette::kHealth;
        case 2:
            return palette::kPierce;
        case 3:
            return palette::kHoming;
        default:
            return palette::kShield;
    }
}

void Icon(cairo_t* cr, int kind, double c, double s) {
    SetColor(cr, {1, 1, 1});
    switch (kind) {
        case 1:  // a cross
            cairo_rectangle(cr, c - s * 0.14, c - s * 0.42, s * 0.28, s * 0.84);
            cairo_rectangle(cr, c - s * 0.42, c - s * 0.14, s * 0.84, s * 0.28);
            cairo_fill(cr);
            break;
        case 2:  // a lance
            PolygonPath(cr, {c - s * 0.5, c - s * 0.12, c + s * 0.25, c - s * 0.16, c + s * 0.52, c,
                             c + s * 0.25, c + s * 0.16, c - s * 0.5, c + s * 0.12});
            cairo_fill(cr);
            break;
        case 3:  // a missile
            PolygonPath(cr, {c - s * 0.45, c - s * 0.3, c - s * 0.25, c - s * 0.12, c + s * 0.3,
                             c - s * 0.12, c + s * 0.5, c, c + s * 0.3, c + s * 0.12, c - s * 0.25,
                             c + s * 0.12, c - s * 0.45, c + s * 0.3});
            cairo_fill(cr);
            break;
        default:  // a shield crest
            cairo_new_path(cr);
            cairo_move_to(cr, c - s * 0.4, c - s * 0.4);
            cairo_line_to(cr, c + s * 0.4, c - s * 0.4);
            cairo_curve_to(cr, c + s * 0.4, c + s * 0.1, c + s * 0.2, c + s * 0.35, c, c + s * 0.5);
            cairo_curve_to(cr, c - s * 0.2, c + s * 0.35, c - s * 0.4, c + s * 0.1, c - s * 0.4,
                           c - s * 0.4);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
    }
}

}  // namespace

void DrawBonus(cairo_t* cr, int kind, int frame, int size) {
    const Rgb color = BonusColor(kind);
    const double c = size / 2.0;
    const double r = size / 2.0 - 3;
    Glow(cr, c, c, size / 2.0, color, 0.45 + 0.15 * (frame == 2));
    EllipsePath(cr, c, c, r, r);
    auto glass = Radial(c - r * 0.3, c - r * 0.35, 0, c, c, r,
                        {{0, Lighter(color, 0.55)}, {0.55, color}, {1, Darker(color, 0.55)}});
    cairo_set_source(cr, glass.get());
    cairo_fill_preserve(cr);
    SetColor(cr, Lighter(color, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    EllipsePath(cr, c, c, r * 0.62, r * 0.62);
    SetColor(cr, Darker(color, 0.5), 0.7);
    cairo_fill(cr);
    Icon(cr, kind, c, r * 0.95);
    // Glint: a third of a turn per frame.
    const double a = -M_PI / 2 + (frame - 1) * 2 * M_PI / 3;
    cairo_arc(cr, c, c, r - 1.5, a, a + 0.9);
    SetColor(cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void DrawStar(cairo_t* cr) {
    Glow(cr, 1.5, 1.5, 2.2, Hex(0xB0C8FF), 1.0);
    cairo_rectangle(cr, 1, 1, 1, 1);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

}  // namespace zel_assets
