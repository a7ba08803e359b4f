// The story screen and the credits.
#include "assets/generator/art.h"
#include "assets/generator/palette.h"
#include "assets/generator/screen_style.h"
#include "assets/generator/story_text.h"

namespace zel_assets {
namespace {

// Returns the y for the next paragraph: the top plus the wrapped text height plus a 10 px gap.
// Text wraps at 332 px starting from x = 34.
double Paragraph(cairo_t* cr, double y, std::string_view text, double size = 15) {
    TextStyle style = Style(kBodyFont, size, palette::kText);
    style.wrap_width = 332;
    style.line_spacing = 2;
    // A 60 px high paragraph at y = 80 returns 150.
    return y + DrawText(cr, style, text, 34, y).height + 10;
}

// Draws a centred name line with a wrapped role line under it. Returns the y below both, plus a 9
// px gap.
double Credit(cairo_t* cr, double y, std::string_view name, std::string_view role) {
    TextStyle title = Style(kHeadFont, 17, palette::kHighlight, Align::kCenter);
    y += DrawText(cr, title, name, 200, y).height;
    TextStyle body = Style(kBodyFont, 13, palette::kText, Align::kCenter);
    body.wrap_width = 330;
    return y + DrawText(cr, body, role, 200, y).height + 9;
}

}  // namespace

void DrawStoryScreen(cairo_t* cr) {
    SpaceBackground(cr, 400, 600, 17);
    ScreenFrame(cr, kStoryHeading);
    // The story starts at y = 80, below the title plate, which ends at y = 62.
    double y = 80;
    for (std::string_view paragraph : kStoryParagraphs) y = Paragraph(cr, y, paragraph);
    TextStyle last = Style(kHeadFont, 19, palette::kTitle, Align::kCenter);
    // The farewell sits 6 px below the last paragraph's gap.
    DrawText(cr, last, kStoryFarewell, 200, y + 6);
    FooterHint(cr, "Enter — в главное меню");
}

void DrawCredits(cairo_t* cr) {
    SpaceBackground(cr, 400, 600, 19);
    ScreenFrame(cr, "АВТОРЫ");
    TextStyle intro = Style(kBodyFont, 14, palette::kDimText, Align::kCenter);
    DrawText(cr, intro, "Игра сделана на свободных программах:", 200, 74);
    // y accumulates each credit's height, and nothing limits it to the screen.
    double y = 100;
    y = Credit(cr, y, "SDL2", "окно, графика, клавиатура и джойстик");
    y = Credit(cr, y, "SDL2_mixer, SDL2_ttf, fontconfig", "звук, музыка и надписи");
    y = Credit(
        cr, y, "libjpeg-turbo",
        "картинки JPEG. This software is based in part on the work of the Independent JPEG Group.");
    y = Credit(cr, y, "Cairo и Pango", "рисунки и надписи на картинках");
    y = Credit(cr, y, "LAME", "музыка в формате MP3");
    y = Credit(cr, y, "Qt", "программа настроек Zelconf");
    y = Credit(cr, y, "Шрифты DejaVu и Liberation", "все буквы игры");
    // The logo follows directly under the last credit.
    Logo(cr, 200, y + 4, 30);
    FooterHint(cr, "Enter — в главное меню");
}

}  // namespace zel_assets
