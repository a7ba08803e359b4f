// The nine enemy kinds, all facing left, each with its own hue and outline
// so that they are told apart at a glance. Frames 1 to 3 animate lights,
// flames and moving parts.
#include <cmath>

#include "assets/generator/art.h"
#include "assets/generator/paint.h"
#include "assets/generator/palette.h"

namespace zel_assets {
namespace {

// Brightness by frame: 1 gives 0.55, 2 gives 1.0, and 3 or any other frame gives 0.75, so lights
// peak in the middle frame.
double Pulse(int frame) {
    return frame == 1 ? 0.55 : frame == 2 ? 1.0 : 0.75;
}

// Kind 0: a flying saucer with a glass dome and a ring of running lights.
void Saucer(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[0];
    // The glow goes down first so the hull painted next covers its upper part.
    GlowEllipse(cr, 48, 44, 26, 6, Hex(0x80FF90), 0.45);
    EllipsePath(cr, 48, 37, 42, 11);
    // The two numbers match the ellipse just built, 37 ± 11, giving 26 and 48.
    FillHull(cr, c, 26, 48);
    EllipsePath(cr, 48, 35, 30, 4);
    SetColor(cr, Darker(c, 0.45));
    cairo_fill(cr);
    Lens(cr, 48, 28, 17, 12, Hex(0x9CFFB0));
    for (int i = 0; i < 7; ++i) {
        // Seven lights 11.3 px apart run from x 14 to 81.8.
        const double x = 14 + i * 11.3;
        // Frame 1 lights i 2 and 5, frame 2 lights 1 and 4, and frame 3 lights 0, 3 and 6, so the
        // lit lights step left each frame.
        const bool lit = (i + frame) % 3 == 0;
        Glow(cr, x, 40, lit ? 5 : 3, lit ? Hex(0xFFFF80) : Hex(0x80FF80), lit ? 1.0 : 0.6);
    }
}

// Kind 1: a small orange dart.
void Dart(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[1];
    // Engine flare at the tail; its length is 14 × (0.8 + 0.2 × Pulse), which is 12.74, 14 and
    // 13.3 for frames 1 to 3.
    GlowEllipse(cr, 76, 32, 14 * (0.8 + 0.2 * Pulse(frame)), 5, Hex(0xFFB040), 0.9);
    PolygonPath(cr, {18, 32, 58, 16, 72, 20, 66, 32, 72, 44, 58, 48});
    FillHull(cr, c, 16, 48);
    // The upper and lower fins mirror each other about y 32.
    PolygonPath(cr, {44, 24, 66, 12, 78, 14, 62, 28});
    FillHull(cr, Darker(c, 0.25), 12, 28);
    PolygonPath(cr, {44, 40, 66, 52, 78, 50, 62, 36});
    FillHull(cr, Darker(c, 0.25), 36, 52);
    Lens(cr, 38, 30, 8, 3.5, Hex(0xFFE070));
}

// Kind 2: a magenta disc with three pods turning round it.
void Dispenser(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[2];
    Glow(cr, 48, 32, 30, c, 0.35);
    for (int i = 0; i < 3; ++i) {
        // The three pods sit 120° apart, and the set turns 40° (2π/9) per frame. In frame 1, pod 0
        // is at angle 0, point (82, 32) on an orbit 34 wide and 22 high.
        const double a = (frame - 1) * (2 * M_PI / 9) + i * 2 * M_PI / 3;
        const double px = 48 + 34 * std::cos(a);
        const double py = 32 + 22 * std::sin(a);
        cairo_move_to(cr, 48, 32);
        cairo_line_to(cr, px, py);
        SetColor(cr, Darker(c, 0.4));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        EllipsePath(cr, px, py, 8, 8);
        FillHull(cr, Lighter(c, 0.15), py - 8, py + 8);
        Glow(cr, px, py, 4, Hex(0xFFB0FF), 0.9);
    }
    // The disc is drawn after the arms so it hides their ends at the centre.
    EllipsePath(cr, 48, 32, 20, 20);
    FillHull(cr, c, 12, 52);
    Lens(cr, 48, 32, 9, 9, Hex(0xFF80F0));
}

// Kind 3: a heavy red gunship with twin cannons.
void Gunship(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[3];
    // Exhaust at the stern x 86; its height is 12 × (0.7 + 0.3 × Pulse), which is 10.38, 12 and
    // 11.1.
    GlowEllipse(cr, 86, 32, 10, 12 * (0.7 + 0.3 * Pulse(frame)), Hex(0xFF7040), 0.8);
    // The cannons are drawn before the hull, which starts at x 20 and covers their rear ends.
    RoundedRectPath(cr, 6, 18, 34, 6, 2);
    FillHull(cr, Darker(c, 0.45), 18, 24);
    RoundedRectPath(cr, 6, 40, 34, 6, 2);
    FillHull(cr, Darker(c, 0.45), 40, 46);
    PolygonPath(cr, {20, 26, 36, 12, 74, 8, 88, 18, 88, 46, 74, 56, 36, 52, 20, 38});
    FillHull(cr, c, 8, 56);
    PolygonPath(cr, {40, 28, 70, 26, 70, 38, 40, 36});
    SetColor(cr, Darker(c, 0.5));
    cairo_fill(cr);
    Lens(cr, 34, 30, 7, 4, Hex(0xFFD040));
    // The muzzle flashes sit on the barrel centres, y 21 and 43, with radius 3 + 2 × Pulse: 4.1, 5
    // and 4.5.
    Glow(cr, 6, 21, 3 + 2 * Pulse(frame), Hex(0xFFA040), 0.9);
    Glow(cr, 6, 43, 3 + 2 * Pulse(frame), Hex(0xFFA040), 0.9);
}

// Kind 4: a yellow crab turret with snapping claws.
void Crab(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[4];
    // The claws open by 0, 3 and 6 px for frames 1 to 3.
    const double open = (frame - 1) * 3.0;
    // side −1 draws the upper claw, and +1 mirrors it below y 32.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 32 + side * 8);
        cairo_curve_to(cr, 26, 32 + side * (20 + open), 10, 32 + side * (18 + open), 6,
                       32 + side * (6 + open));
        cairo_curve_to(cr, 14, 32 + side * (12 + open), 22, 32 + side * (12 + open), 34,
                       32 + side * 4);
        cairo_close_path(cr);
        // The range 6 to 58 spans both claws at their widest.
        FillHull(cr, Darker(c, 0.1), 32 - 26, 32 + 26);
    }
    for (int i = 0; i < 3; ++i) {
        const double y0 = 20 + i * 12;
        cairo_move_to(cr, 64, y0);
        // Only the middle point of each leg moves, 2 px lower in frame 2.
        cairo_line_to(cr, 84, y0 - 6 + i * 6 + (frame == 2 ? 2 : 0));
        cairo_line_to(cr, 90, y0 - 2 + i * 4);
        SetColor(cr, Darker(c, 0.5));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // The body comes after the claws and legs so it covers their roots.
    EllipsePath(cr, 54, 32, 22, 16);
    FillHull(cr, c, 16, 48);
    EllipsePath(cr, 54, 30, 14, 8);
    SetColor(cr, Darker(c, 0.35));
    cairo_fill(cr);
    // The eyes use Pulse directly as opacity.
    Glow(cr, 40, 26, 4, Hex(0xFF4020), Pulse(frame));
    Glow(cr, 40, 38, 4, Hex(0xFF4020), Pulse(frame));
}

// Kind 5: a violet interceptor with swept blades.
void Hunter(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[5];
    GlowEllipse(cr, 82, 32, 14 * (0.7 + 0.3 * Pulse(frame)), 4, Hex(0xC080FF), 0.9);
    // The two blades mirror each other about y 32.
    PolygonPath(cr, {36, 30, 78, 2, 90, 4, 60, 30});
    FillHull(cr, Darker(c, 0.2), 2, 30);
    PolygonPath(cr, {36, 34, 78, 62, 90, 60, 60, 34});
    FillHull(cr, Darker(c, 0.2), 34, 62);
    PolygonPath(cr, {4, 32, 30, 24, 80, 26, 86, 32, 80, 38, 30, 40});
    FillHull(cr, c, 24, 40);
    Lens(cr, 32, 30, 9, 3.5, Hex(0xFF70D0));
    Glow(cr, 80, 4, 3, Hex(0xFF80FF), Pulse(frame));
    Glow(cr, 80, 60, 3, Hex(0xFF80FF), Pulse(frame));
}

// Kind 6: the armoured beetle, plated in thick riveted steel.
void ArmouredBug(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[6];
    // Legs, moving through the frames.
    for (int i = 0; i < 3; ++i) {
        const double x = 36 + i * 16;
        // kick is ((i + frame) % 3 − 1) × 3, so −3, 0 or 3. In frame 1, legs 0, 1 and 2 get 0, 3
        // and −3, and each later frame passes these values on by one leg.
        const double kick = ((i + frame) % 3 - 1) * 3.0;
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, x, 32 + side * 14);
            cairo_line_to(cr, x + 4 + kick, 32 + side * 24);
            cairo_line_to(cr, x - 2 + kick, 32 + side * 30);
            SetColor(cr, Hex(0x3A3E46));
            cairo_set_line_width(cr, 3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    // Shell: three overlapping armour plates, each with a bright edge.
    for (int i = 2; i >= 0; --i) {
        const double x = 30 + i * 18;
        EllipsePath(cr, x + 10, 32, 22, 20 - i * 1.5);
        // The mixing weight is 0.15 × (2 − i): 0.3 for the front plate and 0 for the back. All
        // three plates pass the front plate's bounds, 12 to 52.
        FillHull(cr, Mix(c, Hex(0xC8D0DC), 0.15 * (2 - i)), 12, 52, 2.0);
        // The path is built under translate and scale, so the unit arc becomes an ellipse hugging
        // the plate. Restoring before the stroke keeps the 1.5 line width unscaled. Angles 1.15π
        // to 1.85π lie above the centre in Cairo's y-down space, so the edge runs along the top.
        cairo_save(cr);
        cairo_translate(cr, x + 10, 32);
        cairo_scale(cr, 21, 19 - i * 1.5);
        cairo_arc(cr, 0, 0, 1, M_PI * 1.15, M_PI * 1.85);
        cairo_restore(cr);
        SetColor(cr, Hex(0xF0F4FF), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Three rivets at the plate's right end, at y 22, 32 and 42.
        for (int r = -1; r <= 1; ++r) {
            EllipsePath(cr, x + 22, 32 + r * 10, 1.8, 1.8);
            SetColor(cr, Hex(0xE0E6F0));
            cairo_fill(cr);
        }
    }
    // A ridge down the shell.
    cairo_move_to(cr, 26, 32);
    cairo_line_to(cr, 90, 32);
    SetColor(cr, Hex(0x2E323A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Armoured head with amber eyes.
    EllipsePath(cr, 20, 32, 14, 12);
    FillHull(cr, Darker(c, 0.2), 20, 44, 2.0);
    Glow(cr, 14, 26, 4 + Pulse(frame), Hex(0xFFB020), 1.0);
    Glow(cr, 14, 38, 4 + Pulse(frame), Hex(0xFFB020), 1.0);
    // Both antennae are subpaths of one path, stroked together below.
    cairo_move_to(cr, 8, 28);
    cairo_line_to(cr, 1, 22);
    cairo_move_to(cr, 8, 36);
    cairo_line_to(cr, 1, 42);
    SetColor(cr, Hex(0x50565E));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Kind 7: a teal bio-ship with waving tentacles.
void Squid(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[7];
    Glow(cr, 36, 32, 26, c, 0.3);
    for (int i = 0; i < 5; ++i) {
        const double y0 = 20 + i * 6;
        // The 1.3 phase step per tentacle keeps neighbours out of step. The two control points
        // take opposite offsets, so each tentacle bends in an S.
        const double wave = std::sin((frame - 1) * 2.1 + i * 1.3) * 6;
        cairo_move_to(cr, 56, y0);
        // Before the wave, the tips fan out to y 8, 20, 32, 44 and 56.
        cairo_curve_to(cr, 70, y0 + wave, 80, y0 - wave, 94, y0 + (i - 2) * 6 + wave * 0.5);
        SetColor(cr, Darker(c, 0.2));
        // Line widths alternate between 3.5 and 2.5.
        cairo_set_line_width(cr, 3.5 - i % 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 32);
    cairo_curve_to(cr, 8, 12, 44, 8, 62, 22);
    cairo_curve_to(cr, 66, 28, 66, 36, 62, 42);
    cairo_curve_to(cr, 44, 56, 8, 52, 6, 32);
    cairo_close_path(cr);
    FillHull(cr, c, 10, 54);
    for (int i = 0; i < 3; ++i) {
        // One spot is lit per frame: the one where (i + frame) % 3 is 0.
        Glow(cr, 26 + i * 12, 24 + (i % 2) * 14, 4, Hex(0xA0FFE0),
             (i + frame) % 3 == 0 ? 1.0 : 0.5);
    }
    Lens(cr, 16, 30, 7, 7, Hex(0xE0FF60));
}

// Kind 8: the crimson mothership, gold-trimmed, with a blazing core.
void Mothership(cairo_t* cr, int frame) {
    const Rgb c = palette::kEnemy[8];
    Glow(cr, 90, 32, 8 + 3 * Pulse(frame), Hex(0xFF6040), 0.9);
    PolygonPath(cr, {2, 32, 16, 14, 40, 4, 78, 2, 92, 12, 92, 52, 78, 62, 40, 60, 16, 50});
    FillHull(cr, c, 2, 62, 1.6);
    // A smaller copy of the hull outline, stroked in gold as trim.
    PolygonPath(cr, {12, 32, 22, 18, 44, 10, 74, 10, 84, 18, 84, 46, 74, 54, 44, 54, 22, 46});
    SetColor(cr, palette::kGold, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Gun ports along the bow.
    for (int i = 0; i < 3; ++i) {
        // The gun ports are staggered: x 4, 6, 8 at y 20, 30, 40.
        RoundedRectPath(cr, 4 + i * 2, 20 + i * 10, 14, 4, 2);
        SetColor(cr, Darker(palette::kGold, 0.4));
        cairo_fill(cr);
    }
    // The core.
    EllipsePath(cr, 52, 32, 14, 14);
    FillHull(cr, Darker(c, 0.3), 18, 46);
    // The core glow's radius is 10 + 2 × Pulse (11.1, 12, 11.5), with a fixed white centre over
    // it.
    Glow(cr, 52, 32, 10 + 2 * Pulse(frame), Hex(0xFFC040), 1.0);
    Glow(cr, 52, 32, 4, {1, 1, 1}, 0.9);
    // The top row lights where (i + frame) % 3 is 0 and the bottom row where it is 1, so the rows
    // blink out of step. In frame 1 that lights top i 2 and bottom i 0 and 3.
    for (int i = 0; i < 4; ++i) {
        Glow(cr, 30 + i * 14, 8, 2.5, palette::kGold, (i + frame) % 3 == 0 ? 1.0 : 0.4);
        Glow(cr, 30 + i * 14, 56, 2.5, palette::kGold, (i + frame) % 3 == 1 ? 1.0 : 0.4);
    }
}

}  // namespace

void DrawEnemy(cairo_t* cr, int kind, int frame) {
    switch (kind) {
        case 0:
            Saucer(cr, frame);
            break;
        case 1:
            Dart(cr, frame);
            break;
        case 2:
            Dispenser(cr, frame);
            break;
        case 3:
            Gunship(cr, frame);
            break;
        case 4:
            Crab(cr, frame);
            break;
        case 5:
            Hunter(cr, frame);
            break;
        case 6:
            ArmouredBug(cr, frame);
            break;
        case 7:
            Squid(cr, frame);
            break;
        // Handles kind 8 and any kind number not listed above.
        default:
            Mothership(cr, frame);
            break;
    }
}

}  // namespace zel_assets
