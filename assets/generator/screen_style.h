#pragma once
// The look shared by every 400 x 600 screen: deep space behind a steel
// frame, a title plate, menu plates and a footer hint.
#include <cstdint>
#include <string>
#include <string_view>

#include "assets/generator/paint.h"
#include "assets/generator/text.h"

namespace zel_assets {

// Indigo space with nebula clouds and faint stars; never darker than the
// key colours' neighbourhood, so a keyed screen shows no holes.
void SpaceBackground(cairo_t* cr, double width, double height, std::uint32_t seed);

// Steel frame round the whole screen and a title plate at its top.
void ScreenFrame(cairo_t* cr, std::string_view title);

// One menu item plate centred across the screen, its top at y.
void MenuPlate(cairo_t* cr, double y, std::string_view text, bool highlighted);

// A small line of help at the bottom of the screen.
void FooterHint(cairo_t* cr, std::string_view text);

// Fonts used across the screens.
inline constexpr const char* kHeadFont = "DejaVu Sans Condensed Bold";
inline constexpr const char* kBodyFont = "DejaVu Sans";
inline constexpr const char* kLogoFont = "DejaVu Serif Bold Italic";

// A Pango font description: family at a size in pixels.
std::string Font(const char* family, double pixels);

// A plain text style, and the gold style of the screens' titles.
TextStyle Style(const char* family, double pixels, Rgb fill, Align align = Align::kLeft);
TextStyle TitleStyle(double pixels);

// Runs a drawing routine moved to (x, y), turned and scaled.
template <typename Draw>
void Inset(cairo_t* cr, double x, double y, double scale, Draw draw, double rotation = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rotation);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

// "Zelorian Blitz" in the game's logo style, centred on cx.
void Logo(cairo_t* cr, double cx, double y, double pixel_size);

}  // namespace zel_assets
