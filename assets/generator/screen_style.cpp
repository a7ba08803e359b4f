/*
 * Draws the shared parts of the 400 by 600 screens and builds the text styles they use.
 * SpaceBackground paints the bottom layer, ScreenFrame adds the border and an optional title
 * plate, MenuPlate and FooterHint fill the inside, and Logo sets the two-line wordmark. Each
 * routine paints over what is already on the surface, so the background must come first. All text
 * passes through TextStyle values to DrawText and MeasureText.
 */
#include "assets/generator/screen_style.h"

#include <cmath>
#include <string>

#include "assets/generator/palette.h"

namespace zel_assets {

// The size is truncated toward zero, so 25.9 becomes "25px". The px suffix makes Pango read the
// size as pixels, not points.
std::string Font(const char* family, double pixels) {
    return std::string(family) + " " + std::to_string(static_cast<int>(pixels)) + "px";
}

TextStyle Style(const char* family, double pixels, Rgb fill, Align align) {
    TextStyle style;
    style.font = Font(family, pixels);
    style.fill = fill;
    style.align = align;
    return style;
}

// Layers a gold top fading to a deep orange bottom, with a soft glow in that orange.
TextStyle TitleStyle(double pixels) {
    TextStyle style = Style(kHeadFont, pixels, palette::kTitle, Align::kCenter);
    style.gradient_bottom = palette::kTitleDeep;
    style.glow = palette::kTitleDeep;
    style.glow_radius = 4;
    style.glow_alpha = 0.5;
    return style;
}

// All placement comes from one Dice, drawn in a fixed order: five clouds first, then the stars.
void SpaceBackground(cairo_t* cr, double width, double height, std::uint32_t seed) {
    cairo_rectangle(cr, 0, 0, width, height);
    FillVertical(cr, 0, height, palette::kSpaceTop, palette::kSpaceBottom);
    Dice dice(seed);
    for (int i = 0; i < 5; ++i) {
        const double x = dice.Range(0, width);
        const double y = dice.Range(0, height);
        // Each cloud's radius is 25% to 60% of the width, with its height 40% to 80% of that
        // radius.
        const double r = dice.Range(width * 0.25, width * 0.6);
        // Clouds alternate in colour: odd i uses the nebula purple, even i uses the blue.
        GlowEllipse(cr, x, y, r, r * dice.Range(0.4, 0.8), i % 2 ? palette::kNebula : Hex(0x1A4A8A),
                    0.28);
    }
    // One star per 900 square pixels. A 400×600 screen gives 240000 / 900 = 266 stars.
    const int stars = static_cast<int>(width * height / 900);
    for (int i = 0; i < stars; ++i) {
        const double x = dice.Range(0, width);
        const double y = dice.Range(0, height);
        const double bright = dice.Range(0.2, 1.0);
        // Brightness sets both size and opacity: 1.0 gives radius 2.5 at alpha 0.8, and 0.2 gives
        // radius 1.3 at alpha 0.16.
        Glow(cr, x, y, 1 + 1.5 * bright, Hex(0xC8D8FF), bright * 0.8);
    }
}

void ScreenFrame(cairo_t* cr, std::string_view title) {
    // Outer steel frame.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 400, 600);
    RoundedRectPath(cr, 10, 10, 380, 580, 14);
    auto steel = Linear(0, 0, 400, 600,
                        {{0, Lighter(palette::kSteel, 0.35)},
                         {0.5, palette::kSteel},
                         {1, Darker(palette::kSteel, 0.4)}});
    cairo_set_source(cr, steel.get());
    cairo_fill(cr);
    // Winding is restored for later fills. The path is rebuilt because cairo_fill consumed it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRectPath(cr, 10, 10, 380, 580, 14);
    SetColor(cr, palette::kHighlight, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Corner studs.
    for (double x : {5.0, 395.0}) {
        for (double y : {5.0, 595.0}) {
            Glow(cr, x, y, 4, palette::kHighlight, 0.8);
        }
    }
    // With an empty title only the frame is drawn, with no plate.
    if (title.empty()) return;
    // The plate spans x 40 to 360, centred on 200, and its middle is at y = 18 + 44/2 = 40.
    BevelRect(cr, 40, 18, 320, 44, 10, palette::kSteel, 3);
    RoundedRectPath(cr, 46, 23, 308, 34, 7);
    SetColor(cr, palette::kPlate);
    cairo_fill(cr);
    const TextStyle style = TitleStyle(26);
    const TextBox box = MeasureText(cr, style, title);
    // Subtracting half the text height centres the text's box on y = 40.
    DrawText(cr, style, title, 200, 40 - box.height / 2);
}

void MenuPlate(cairo_t* cr, double y, std::string_view text, bool highlighted) {
    // The plate spans x 50 to 350, centred on 200 like the title.
    const double x = 50, w = 300, h = 52;
    if (highlighted) {
        GlowEllipse(cr, 200, y + h / 2, 190, 40, palette::kHighlight, 0.35);
        BevelRect(cr, x, y, w, h, 12, Hex(0x2A8AB8), 3);
        RoundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 3, 11);
        SetColor(cr, Lighter(palette::kHighlight, 0.4));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Arrow markers on both sides.
        PolygonPath(cr, {x - 22, y + h / 2 - 10, x - 6, y + h / 2, x - 22, y + h / 2 + 10});
        PolygonPath(cr,
                    {x + w + 22, y + h / 2 - 10, x + w + 6, y + h / 2, x + w + 22, y + h / 2 + 10});
        SetColor(cr, Lighter(palette::kHighlight, 0.3));
        cairo_fill(cr);
    } else {
        BevelRect(cr, x, y, w, h, 12, palette::kPlate, 2.5);
    }
    TextStyle style;
    style.font = Font(kHeadFont, 25);
    style.fill = highlighted ? Hex(0xFFFFFF) : palette::kText;
    style.alpha = highlighted ? 1.0 : 0.85;
    style.outline = highlighted ? Darker(Hex(0x2A8AB8), 0.6) : palette::kPlate;
    style.outline_width = 1.5;
    if (highlighted) {
        style.glow = palette::kHighlight;
        style.glow_radius = 5;
    }
    style.align = Align::kCenter;
    const TextBox box = MeasureText(cr, style, text);
    // Centres the text box vertically inside the 52 px plate.
    DrawText(cr, style, text, 200, y + (h - box.height) / 2);
}

void FooterHint(cairo_t* cr, std::string_view text) {
    TextStyle style;
    style.font = Font(kBodyFont, 14);
    style.fill = palette::kDimText;
    style.align = Align::kCenter;
    // At y = 556 the hint sits above the frame's inner edge at y = 590.
    DrawText(cr, style, text, 200, 556);
}

void Logo(cairo_t* cr, double cx, double y, double pixel_size) {
    TextStyle style;
    style.font = Font(kLogoFont, pixel_size);
    style.fill = palette::kTitle;
    style.gradient_bottom = palette::kTitleDeep;
    style.outline = Hex(0x3A1408);
    // The outline and glow scale with size. At 30 px that gives an outline of about 1.67 and a
    // glow radius of 5.
    style.outline_width = pixel_size / 18;
    style.glow = palette::kTitleDeep;
    style.glow_radius = pixel_size / 6;
    style.glow_alpha = 0.55;
    style.align = Align::kCenter;
    DrawText(cr, style, "Zelorian", cx, y);
    // The second word reuses the style and changes only colours, so outline width and glow radius
    // stay the same. It sits 1.05 sizes lower.
    style.fill = Lighter(palette::kHighlight, 0.5);
    style.gradient_bottom = Hex(0x2080D0);
    style.glow = palette::kHighlight;
    style.outline = Hex(0x081838);
    DrawText(cr, style, "Blitz", cx, y + pixel_size * 1.05);
}

}  // namespace zel_assets
