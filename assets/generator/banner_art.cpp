// The result dialog's banner, 300 x 150: a blue field with a lighter
// bevelled edge, the prompt in red capitals outlined in white, and a glossy
// red bar under the name field (40, 88, 217 x 26). The dialog's two labels
// (black text at 8, 128 and 96, 128) stand on a light strip at the bottom.
#include "assets/generator/art.h"
#include "assets/generator/palette.h"
#include "assets/generator/screen_style.h"

namespace zel_assets {

void DrawBanner(cairo_t* cr) {
    BevelRect(cr, 0, 0, 300, 150, 0, Hex(0x4A70F0), 6);
    cairo_rectangle(cr, 6, 6, 288, 138);
    auto field = Linear(0, 6, 0, 144, {{0, Hex(0x2448D8)}, {1, Hex(0x0C1E8C)}});
    cairo_set_source(cr, field.get());
    cairo_fill(cr);
    Dice dice(37);
    for (int i = 0; i < 40; ++i)
        Glow(cr, dice.Range(8, 292), dice.Range(8, 80), dice.Range(0.8, 2), Hex(0xC8D8FF), 0.7);

    TextStyle prompt = Style(kHeadFont, 24, Hex(0xF01818));
    prompt.gradient_bottom = Hex(0xB00808);
    prompt.outline = Hex(0xFFFFFF);
    prompt.outline_width = 2.5;
    prompt.align = Align::kCenter;
    DrawText(cr, prompt, "ВВЕДИТЕ СВОЁ ИМЯ", 150, 22);

    // Glossy red bar behind the name field.
    RoundedRectPath(cr, 26, 80, 248, 42, 12);
    SetColor(cr, Hex(0x500808));
    cairo_fill(cr);
    RoundedRectPath(cr, 28, 82, 244, 38, 11);
    auto bar = Linear(
        0, 82, 0, 120,
        {{0, Hex(0xFF7070)}, {0.48, Hex(0xE01818)}, {0.52, Hex(0xB80808)}, {1, Hex(0xE83030)}});
    cairo_set_source(cr, bar.get());
    cairo_fill(cr);
    RoundedRectPath(cr, 34, 84, 232, 14, 7);
    SetColor(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);

    // Light strip for the score labels.
    RoundedRectPath(cr, 4, 124, 238, 20, 4);
    SetColor(cr, Hex(0xB0C4FF));
    cairo_fill(cr);
}

}  // namespace zel_assets
