// The title half and the two menus.
#include <array>
#include <cmath>

#include "assets/generator/art.h"
#include "assets/generator/palette.h"
#include "assets/generator/screen_style.h"

namespace zel_assets {
namespace {

// Half of the planet's ring: the far half (upper) goes behind the planet,
// the near half in front of it.
void RingHalf(cairo_t* cr, double cx, double cy, double r, bool near) {
    // The arc is built under a rotated, flattened transform, but restore comes before the stroke.
    // This keeps the line an even 4 pixels wide instead of squashed by the 0.2 vertical scale.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 1.0, 0.2);
    if (near) {
        // With y growing downward, 0 to π is the lower half of the flattened circle, so the near
        // half lies below the centre. At 1.5 r it reaches beyond the planet's edge.
        cairo_arc(cr, 0, 0, r * 1.5, 0, M_PI);
    } else {
        cairo_arc(cr, 0, 0, r * 1.5, M_PI, 2 * M_PI);
    }
    cairo_restore(cr);
    SetColor(cr, palette::kTitle, near ? 0.8 : 0.45);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Drawing order gives the depth: the far ring half first, so the body covers it, then the clouds,
// then the near half on top.
void Planet(cairo_t* cr, double cx, double cy, double r) {
    Glow(cr, cx, cy, r * 1.35, Hex(0x3A8AFF), 0.35);
    RingHalf(cr, cx, cy, r, false);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gradient's focus is set up and to the left by 0.45 r, so the ball looks lit from the
    // upper left.
    auto body = Radial(
        cx - r * 0.45, cy - r * 0.45, r * 0.1, cx, cy, r,
        {{0, Hex(0x8AD8C8)}, {0.45, Hex(0x2A7A9A)}, {0.85, Hex(0x1A2A5A)}, {1, Hex(0x141C40)}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    // Cloud bands.
    cairo_save(cr);
    // Clipping to the disc keeps the 0.9 r wide cloud glows inside the planet; the restore below
    // drops the clip before the near ring is stroked.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        // Bands step 0.15 r right and 0.33 r down; for r 120 their centres run from cy − 60 to
        // about cy + 59.
        GlowEllipse(cr, cx - r * 0.2 + i * r * 0.15, cy - r * 0.5 + i * r * 0.33, r * 0.9, r * 0.07,
                    Hex(0xD0F0FF), 0.35);
    }
    cairo_restore(cr);
    RingHalf(cr, cx, cy, r, true);
}

// highlighted is 1-based: item i is lit when i + 1 equals it, so 0 lights none. Plates stand 72
// apart from first_y.
void Menu(cairo_t* cr, std::string_view title, const std::string_view* items, int count,
          int highlighted, double first_y) {
    SpaceBackground(cr, 400, 600, 7);
    ScreenFrame(cr, title);
    for (int i = 0; i < count; ++i) MenuPlate(cr, first_y + i * 72, items[i], i + 1 == highlighted);
    FooterHint(cr, "↑ ↓ — выбор      Enter — подтвердить");
}

}  // namespace

void DrawTitle(cairo_t* cr) {
    SpaceBackground(cr, 400, 600, 3);
    // Drawn before the frame and logo so that both lie over it.
    Planet(cr, 150, 430, 120);
    ScreenFrame(cr, "");
    Logo(cr, 200, 60, 64);
    TextStyle sub = Style(kHeadFont, 20, palette::kText, Align::kCenter);
    sub.glow = palette::kHighlight;
    sub.glow_radius = 3;
    sub.glow_alpha = 0.3;
    DrawText(cr, sub, "ЗАЩИТНИК ЗЕЛОРИИ", 200, 212);
    // The player's fighter, large, climbing away from the planet.
    Inset(
        cr, 150, 262, 2.2, [&] { DrawPlayer(cr, 2, false); }, -0.18);
    // Two enemies in the distance.
    Inset(cr, 296, 340, 0.7, [&] { DrawEnemy(cr, 0, 1); });
    Inset(cr, 250, 400, 0.5, [&] { DrawEnemy(cr, 5, 2); });
}

void DrawMainMenu(cairo_t* cr, int highlighted) {
    static constexpr std::array<std::string_view, 6> kItems = {
        "Новая игра", "Рекорды", "Информация", "Авторы", "Предыстория", "Выход"};
    // Six plates from 96 put the last plate's top at 96 + 5 × 72 = 456.
    Menu(cr, "ГЛАВНОЕ МЕНЮ", kItems.data(), 6, highlighted, 96);
}

void DrawPauseMenu(cairo_t* cr, int highlighted) {
    static constexpr std::array<std::string_view, 3> kItems = {"Продолжить", "Главное меню",
                                                               "Выход"};
    // Starting at 230 leaves room above for the fighter and the paused line, which are drawn
    // afterwards over the menu's background.
    Menu(cr, "ПАУЗА", kItems.data(), 3, highlighted, 230);
    Inset(cr, 110, 96, 1.8, [&] { DrawPlayer(cr, 1, true); });
    DrawText(cr, Style(kBodyFont, 16, palette::kDimText, Align::kCenter), "Игра приостановлена",
             200, 190);
}

}  // namespace zel_assets
