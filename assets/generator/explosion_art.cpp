// Explosions that grow and fade over nine steps (three frames a step in the
// game): a fireball for the lighter kinds and the player, a plasma blast
// for the heavier kinds, and a small spark burst for an enemy shot on the
// player.
#include <cmath>

#include "assets/generator/art.h"
#include "assets/generator/paint.h"

namespace zel_assets {
namespace {

void Debris(cairo_t* cr, double c, double reach, double t, Rgb color, std::uint32_t seed,
            int count) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const double a = dice.Range(0, 2 * M_PI);
        const double d = reach * dice.Range(0.45, 1.0) * t;
        const double size = dice.Range(1.0, 2.4) * (1.1 - t * 0.6);
        Glow(cr, c + d * std::cos(a), c + d * std::sin(a), size * 2.2, color, 0.9 * (1 - t * 0.7));
    }
}

}  // namespace

void DrawFireExplosion(cairo_t* cr, int step, int size) {
    const double t = (step - 1) / 8.0;  // 0 .. 1
    const double c = size / 2.0;
    const double r = (size / 2.0 - 2) * (0.4 + 0.6 * std::sqrt(t));
    const double fade = 1.0 - t * t;
    // Smoke, darkening as it spreads.
    Glow(cr, c, c, r, Mix(Hex(0xB04018), Hex(0x503040), t), 0.85 * fade + 0.1);
    // Fire: a lumpy ball of overlapping flames.
    Dice dice(17);
    for (int i = 0; i < 7; ++i) {
        const double a = dice.Range(0, 2 * M_PI);
        const double d = r * 0.35;
        Glow(cr, c + d * std::cos(a), c + d * std::sin(a), r * 0.6, Hex(0xFF8A20), fade);
    }
    // Core, white hot at first, gone at the end.
    Glow(cr, c, c, r * 0.55 * (1 - t * 0.6), Hex(0xFFE890), std::fmax(0, 1 - t * 1.2));
    Debris(cr, c, size / 2.0 - 3, 0.3 + 0.7 * t, Hex(0xFFC050), 40, 10);
}

void DrawPlasmaExplosion(cairo_t* cr, int step, int size) {
    const double t = (step - 1) / 8.0;
    const double c = size / 2.0;
    const double max_r = size / 2.0 - 2;
    const double fade = 1.0 - t * t;
    // Expanding shock ring.
    const double ring = max_r * (0.3 + 0.7 * t);
    cairo_arc(cr, c, c, ring, 0, 2 * M_PI);
    SetColor(cr, Hex(0x90C8FF), 0.8 * fade);
    cairo_set_line_width(cr, 2 + 4 * (1 - t));
    cairo_stroke(cr);
    Glow(cr, c, c, ring, Hex(0x6A40C0), 0.5 * fade);
    // Purple-white plasma ball, collapsing after its peak.
    const double ball = max_r * 0.55 * std::sin(M_PI * std::fmin(1, 0.25 + t));
    Glow(cr, c, c, ball + 4, Hex(0xC070FF), fade);
    Glow(cr, c, c, ball * 0.6 + 2, Hex(0xE8F0FF), std::fmax(0, 1 - t * 1.1));
    Debris(cr, c, max_r, 0.25 + 0.75 * t, Hex(0xA0E0FF), 91, 14);
}

void DrawBurst(cairo_t* cr, int step, int size) {
    const double t = (step - 1) / 5.0;
    const double c = size / 2.0;
    const double r = (size / 2.0 - 1) * (0.5 + 0.5 * t);
    const double fade = 1.0 - t;
    Glow(cr, c, c, r, Hex(0xFF40A0), 0.7 * fade + 0.05);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + step * 0.3;
        const double len = r * (i % 2 ? 0.6 : 1.0);
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + len * std::cos(a), c + len * std::sin(a));
    }
    SetColor(cr, Hex(0xFFE0F8), fade);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Glow(cr, c, c, r * 0.4 * (1 - t * 0.7), {1, 1, 1}, fade);
}

}  // namespace zel_assets
