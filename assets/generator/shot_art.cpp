// Glowing shots. Each is drawn on the vertical centre line of its picture:
// the game places a shot's picture top at its shooter's top (player) or
// 10 pixels below it (enemies), so a centred bolt leaves from the hull's
// middle.
#include <cmath>

#include "assets/generator/art.h"
#include "assets/generator/paint.h"
#include "assets/generator/palette.h"

namespace zel_assets {
namespace {

// Draws a glow and then a capsule whose gradient runs from a dim tint of color at the left end to
// white at the right end.
void Bolt(cairo_t* cr, double cx, double cy, double length, double thickness, Rgb color) {
    // The glow reaches 4 px past each end and 1.6 times the thickness vertically.
    GlowEllipse(cr, cx, cy, length / 2 + 4, thickness * 1.6, color, 0.8);
    // A corner radius of half the thickness makes fully rounded ends.
    RoundedRectPath(cr, cx - length / 2, cy - thickness / 2, length, thickness, thickness / 2);
    // The gradient runs along x only, so its y values do not matter.
    auto core = Linear(cx - length / 2, 0, cx + length / 2, 0,
                       {{0, color, 0.4}, {0.6, Lighter(color, 0.6)}, {1, {1, 1, 1}}});
    cairo_set_source(cr, core.get());
    cairo_fill(cr);
}

// The lance runs from x = 2 to a point at w − 1 and widens toward the front, from 2.5 to 3.5 px
// half-height.
void PiercingLance(cairo_t* cr, double w, double cy) {
    const Rgb c = palette::kPierce;
    GlowEllipse(cr, w / 2, cy, w / 2, 9, c, 0.7);
    PolygonPath(cr, {2, cy - 2.5, w - 10, cy - 3.5, w - 1, cy, w - 10, cy + 3.5, 2, cy + 2.5});
    auto core = Linear(0, 0, w, 0, {{0, c, 0.3}, {0.5, Lighter(c, 0.5)}, {1, {1, 1, 1}}});
    cairo_set_source(cr, core.get());
    cairo_fill(cr);
    // Three sparks sit at 30%, 50% and 70% of the width. A width of 60 puts them at x = 18, 30 and
    // 42.
    for (int i = 0; i < 3; ++i) Glow(cr, w * (0.3 + 0.2 * i), cy, 4, Lighter(c, 0.7), 0.8);
}

// From left to right: an exhaust glow, two fins between x = 12 and 18, a body from 12 to w − 2
// with a curved nose, and a coloured band at w − 16.
void HomingMissile(cairo_t* cr, double w, double cy) {
    const Rgb c = palette::kHoming;
    GlowEllipse(cr, 8, cy, 9, 5, c, 0.9);
    PolygonPath(cr, {12, cy - 7, 18, cy - 3, 12, cy - 3});
    FillHull(cr, Hex(0x708090), cy - 7, cy - 3);
    PolygonPath(cr, {12, cy + 7, 18, cy + 3, 12, cy + 3});
    FillHull(cr, Hex(0x708090), cy + 3, cy + 7);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, cy - 3.5);
    cairo_line_to(cr, w - 12, cy - 3.5);
    cairo_curve_to(cr, w - 5, cy - 3.5, w - 2, cy, w - 2, cy);
    cairo_curve_to(cr, w - 2, cy, w - 5, cy + 3.5, w - 12, cy + 3.5);
    cairo_line_to(cr, 12, cy + 3.5);
    cairo_close_path(cr);
    FillHull(cr, Hex(0xC8D4E0), cy - 3.5, cy + 3.5, 0.8);
    RoundedRectPath(cr, w - 16, cy - 3.5, 4, 7, 1);
    SetColor(cr, c);
    cairo_fill(cr);
}

// A ring of radius 11 inside a glow of radius 14, centred in the picture.
void ShieldCharge(cairo_t* cr, double w, double cy) {
    const Rgb c = palette::kShield;
    Glow(cr, w / 2, cy, 14, c, 0.5);
    EllipsePath(cr, w / 2, cy, 11, 11);
    SetColor(cr, Lighter(c, 0.5), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace

// Width and height come from the catalog, for example 36×50 for weapon 0. Weapon 3, and any number
// outside 0 to 2, falls to the default.
void DrawPlayerShot(cairo_t* cr, int weapon, int width, int height) {
    // Halving as a double keeps the half pixel when the height is odd.
    const double cy = height / 2.0;
    switch (weapon) {
        case 0:
            // A length of width − 6 leaves 3 px at each end of the core.
            Bolt(cr, width / 2.0, cy, width - 6, 5, palette::kPlayerShot);
            break;
        case 1:
            PiercingLance(cr, width, cy);
            break;
        case 2:
            HomingMissile(cr, width, cy);
            break;
        default:
            ShieldCharge(cr, width, cy);
            break;
    }
}

// number indexes kEnemyShot directly, and only entries 2 to 7 hold colours. Entries 0 and 1 are
// empty, and the default branch draws number 7.
void DrawEnemyShot(cairo_t* cr, int number, int width, int height) {
    const Rgb c = palette::kEnemyShot[number];
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    switch (number) {
        case 2:  // a magenta orb
            Glow(cr, cx, cy, 12, c, 0.8);
            Glow(cr, cx, cy, 5, {1, 1, 1}, 0.9);
            break;
        case 3:  // twin red bolts, flying left
            // The two bolts sit 5 px above and 5 px below the centre line.
            Bolt(cr, cx, cy - 5, width - 10, 3.5, c);
            Bolt(cr, cx, cy + 5, width - 10, 3.5, c);
            break;
        case 4: {  // an orange four-pointed star
            Glow(cr, cx, cy, 13, c, 0.6);
            // The star's tips lie 12 px from the centre and its inner corners 3 px out along the
            // diagonals.
            PolygonPath(cr, {cx - 12, cy, cx - 3, cy - 3, cx, cy - 12, cx + 3, cy - 3, cx + 12, cy,
                             cx + 3, cy + 3, cx, cy + 12, cx - 3, cy + 3});
            SetColor(cr, Lighter(c, 0.5));
            cairo_fill(cr);
            Glow(cr, cx, cy, 4, {1, 1, 1}, 1.0);
            break;
        }
        case 5:  // a pink needle with a bright tip on the left
            GlowEllipse(cr, cx, cy, width / 2.0 - 1, 5, c, 0.8);
            // The point is at x = 2 and the base at width − 4, so the needle narrows to the left.
            PolygonPath(cr, {2, cy, width - 4.0, cy - 2.5, width - 4.0, cy + 2.5});
            SetColor(cr, Lighter(c, 0.6));
            cairo_fill(cr);
            Glow(cr, 5, cy, 4, {1, 1, 1}, 0.9);
            break;
        case 6:  // an amber acid blob with a tail
            // The glowing tail is offset 6 px right while the blob is offset 4 px left, so the
            // tail trails behind on the right.
            GlowEllipse(cr, cx + 6, cy, 12, 5, c, 0.5);
            EllipsePath(cr, cx - 4, cy, 9, 8);
            FillHull(cr, c, cy - 8, cy + 8, 0.8);
            Glow(cr, cx - 7, cy - 3, 3, {1, 1, 0.8}, 0.9);
            break;
        default:  // the mothership's crimson fireball with a gold core
            GlowEllipse(cr, cx + 4, cy, width / 2.0 - 2, 14, c, 0.8);
            Glow(cr, cx - 6, cy, 12, palette::kGold, 0.9);
            Glow(cr, cx - 8, cy, 5, {1, 1, 1}, 1.0);
            break;
    }
}

}  // namespace zel_assets
