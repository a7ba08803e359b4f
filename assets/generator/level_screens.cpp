// The two halves of the level-done screen. The game writes the new level's
// number in 50 pt at x 245, y 270 of the left half.
#include "assets/generator/art.h"
#include "assets/generator/palette.h"
#include "assets/generator/screen_style.h"

namespace zel_assets {

// Left half: a framed title, the right-aligned label, and the bevelled socket into which the game
// writes the level number.
void DrawLevelDoneLeft(cairo_t* cr) {
    SpaceBackground(cr, 400, 600, 23);
    ScreenFrame(cr, "СЕКТОР ЗАЧИЩЕН");
    TextStyle label = Style(kHeadFont, 40, palette::kText);
    label.gradient_bottom = palette::kDimText;
    label.glow = palette::kHighlight;
    label.glow_radius = 4;
    label.glow_alpha = 0.35;
    label.align = Align::kRight;
    const TextBox box = MeasureText(cr, label, "УРОВЕНЬ");
    // Right alignment makes the label end at x 228. Its top is raised by half its measured height,
    // so the text is centred on y 304, the socket's middle (262 + 84 / 2 = 304).
    DrawText(cr, label, "УРОВЕНЬ", 228, 304 - box.height / 2);
    // The socket the number lands in.
    GlowEllipse(cr, 268, 304, 60, 52, palette::kTitleDeep, 0.35);
    // The inner plate below is this rectangle inset by 6 on every side (234 + 6 = 240, 70 − 12 =
    // 58). That leaves the 4-pixel bevel plus 2 pixels of its face showing around it.
    BevelRect(cr, 234, 262, 70, 84, 14, palette::kSteel, 4);
    RoundedRectPath(cr, 240, 268, 58, 72, 10);
    SetColor(cr, palette::kPlate);
    cairo_fill(cr);
    TextStyle line = Style(kBodyFont, 16, palette::kDimText, Align::kCenter);
    line.wrap_width = 320;
    DrawText(cr, line, "Армада отступила, но её новые корабли уже на подходе.", 200, 400);
    Inset(cr, 152, 460, 1, [&] { DrawEnemy(cr, 3, 2); });
}

void DrawLevelDoneRight(cairo_t* cr) {
    SpaceBackground(cr, 400, 600, 29);
    ScreenFrame(cr, "ПОПОЛНЕНИЕ");
    TextStyle line = Style(kHeadFont, 19, palette::kText);
    const char* items[] = {"Здоровье восстановлено", "Новые заряды лучей", "С 3-го уровня — ракеты",
                           "С 7-го уровня — щиты"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 70 apart from y 110: 110, 180, 250 and 320. Each text starts 8 below its icon's
        // inset point.
        const double y = 110 + i * 70;
        // DrawBonus gets i + 1, so the four lines pair with arguments 1 to 4 in order.
        Inset(cr, 40, y, 1, [&] { DrawBonus(cr, i + 1, 2, 40); });
        DrawText(cr, line, items[i], 96, y + 8);
    }
    MenuPlate(cr, 420, "В бой!", true);
    FooterHint(cr, "Enter — следующий уровень");
}

}  // namespace zel_assets
