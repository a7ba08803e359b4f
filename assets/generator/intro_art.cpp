// The loading picture, 637 x 477. The loading screen paints its progress
// gauge over the track at left 16, top 448, 609 x 17.
#include <cmath>

#include "assets/generator/art.h"
#include "assets/generator/palette.h"
#include "assets/generator/screen_style.h"

namespace zel_assets {

void DrawIntro(cairo_t* cr) {
    SpaceBackground(cr, 637, 477, 31);
    // A large planet rising at the right, lit from the left.
    Glow(cr, 560, 330, 230, Hex(0x3A8AFF), 0.3);
    cairo_arc(cr, 560, 330, 180, 0, 2 * M_PI);
    auto body = Radial(
        440, 240, 20, 560, 330, 180,
        {{0, Hex(0x8AD8C8)}, {0.4, Hex(0x2A7A9A)}, {0.85, Hex(0x1A2A5A)}, {1, Hex(0x141C40)}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    Logo(cr, 250, 40, 72);
    TextStyle sub = Style(kHeadFont, 22, palette::kText, Align::kCenter);
    DrawText(cr, sub, "ЗАЩИТНИК ЗЕЛОРИИ", 250, 206);
    Inset(
        cr, 70, 270, 1.8, [&] { DrawPlayer(cr, 2, false); }, -0.12);
    for (int i = 0; i < 3; ++i) {
        Inset(cr, 380 + i * 70, 250 + (i % 2) * 60, 0.6, [&] { DrawEnemy(cr, i * 3, i + 1); });
    }
    TextStyle loading = Style(kHeadFont, 16, palette::kHighlight);
    DrawText(cr, loading, "Загрузка...", 16, 422);
    // The gauge's track: a bevelled steel groove just round its rectangle.
    BevelRect(cr, 10, 442, 617, 29, 6, palette::kSteel, 3);
    cairo_rectangle(cr, 16, 448, 609, 17);
    SetColor(cr, Hex(0x101638));
    cairo_fill(cr);
}

}  // namespace zel_assets
