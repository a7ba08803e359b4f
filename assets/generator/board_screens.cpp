// The records board and the information screen. Both are keyed on black,
// so their backgrounds stay well clear of it.
#include <string>

#include "assets/generator/art.h"
#include "assets/generator/palette.h"
#include "assets/generator/screen_style.h"

namespace zel_assets {
namespace {

void SmallHeader(cairo_t* cr, std::string_view title) {
    // x 200 is half of the 400-pixel screen width.
    DrawText(cr, TitleStyle(26), title, 200, 14);
}

// Draws a heading with a faint rule 23 px below it, from x 30 to the right margin at 370.
void Section(cairo_t* cr, double y, std::string_view title) {
    TextStyle style = Style(kHeadFont, 17, palette::kHighlight);
    DrawText(cr, style, title, 30, y);
    cairo_move_to(cr, 30, y + 23);
    cairo_line_to(cr, 370, y + 23);
    SetColor(cr, palette::kHighlight, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, double x, double y, std::string_view text, double size = 14) {
    TextStyle style = Style(kBodyFont, size, palette::kText);
    // Text wraps at the right margin x 370, so a line starting at x 80 gets 290 px.
    style.wrap_width = static_cast<int>(370 - x);
    DrawText(cr, style, text, x, y);
}

}  // namespace

void DrawRecordsBoard(cairo_t* cr) {
    SpaceBackground(cr, 400, 600, 11);
    ScreenFrame(cr, "");
    SmallHeader(cr, "РЕКОРДЫ");
    // The game writes place i's name at x 100 and score at x 250, text top at
    // 46 i + 10, 24 pixels high.
    for (int i = 1; i <= 10; ++i) {
        // Place 1 starts at 56 and place 10 at 470.
        const double top = 46.0 * i + 10;
        const bool podium = i <= 3;
        // The plate starts 6 px above the text top and is 36 px high, so the 24-px text sits
        // inside it; places 1 to 3 get their own colour.
        BevelRect(cr, 22, top - 6, 356, 36, 8, podium ? Hex(0x3A3060) : palette::kPlate, 2);
        // The name well (from x 92) covers the name written at x 100, and the score well (from x
        // 242) covers the score at 250. The cairo_fill below fills both paths at once.
        RoundedRectPath(cr, 92, top - 2, 144, 28, 5);
        RoundedRectPath(cr, 242, top - 2, 126, 28, 5);
        SetColor(cr, Hex(0x141A3C));
        cairo_fill(cr);
        TextStyle place =
            Style(kHeadFont, 22, podium ? palette::kTitle : palette::kDimText, Align::kRight);
        // Right-aligned at x 82 so the number ends just left of the name well.
        DrawText(cr, place, std::to_string(i) + ".", 82, top);
    }
    FooterHint(cr, "Enter — в главное меню");
}

void DrawInfoScreen(cairo_t* cr) {
    SpaceBackground(cr, 400, 600, 13);
    ScreenFrame(cr, "ИНФОРМАЦИЯ");

    Section(cr, 70, "Управление");
    const char* controls[] = {"Стрелки или W A S D — полёт", "Z или пробел — огонь",
                              "X или Shift — спецоружие", "Tab или 1, 2, 3 — выбор оружия",
                              "Esc — пауза"};
    // The five control lines are 19 px apart, starting at y 98.
    for (int i = 0; i < 5; ++i) Line(cr, 34, 98 + i * 19, controls[i]);

    Section(cr, 198, "Спецоружие");
    Inset(cr, 28, 218, 0.7, [&] { DrawPlayerShot(cr, 1, 60, 50); });
    Line(cr, 80, 226, "1  Луч — пронзает всех на пути");
    Inset(cr, 34, 244, 0.7, [&] { DrawPlayerShot(cr, 2, 40, 50); });
    Line(cr, 80, 252, "2  Ракета — сама ищет цель");
    Inset(cr, 40, 270, 0.7, [&] { DrawPlayerShot(cr, 3, 40, 50); });
    Line(cr, 80, 278, "3  Щит — 5 секунд защиты");

    Section(cr, 310, "Бонусы");
    const char* bonuses[] = {"+20 здоровья", "+10 лучей", "+20 ракет", "+1 щит"};
    for (int k = 1; k <= 4; ++k) {
        // Lays the four bonuses out in a 2 × 2 grid with columns at x 34 and 204 and rows at y 340
        // and 380; k 3 lands at (34, 380).
        const double x = 34 + ((k - 1) % 2) * 170;
        const double y = 340 + ((k - 1) / 2) * 40;
        Inset(cr, x, y, 0.8, [&] { DrawBonus(cr, k, 1, 40); });
        // The label starts 40 px right of the capsule, level with its middle.
        Line(cr, x + 40, y + 7, bonuses[k - 1], 15);
    }

    Section(cr, 424, "Осторожно");
    Inset(cr, 24, 456, 0.62, [&] { DrawEnemy(cr, 6, 1); });
    Line(cr, 90, 452,
         "Бронированного жука выстрелы не берут — просто уклоняйтесь. Сбитые гады и флагманы "
         "отнимают 15 очков.",
         13);
    FooterHint(cr, "Enter — в главное меню");
}

}  // namespace zel_assets
