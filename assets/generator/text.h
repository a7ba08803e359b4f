#pragma once
// Texts of the pictures (Russian included) through Pango.
#include <optional>
#include <string>
#include <string_view>

#include "assets/generator/paint.h"

namespace zel_assets {

enum class Align { kLeft, kCenter, kRight };

struct TextStyle {
    std::string font = "DejaVu Sans 16px";  // a Pango font description
    Rgb fill{1, 1, 1};
    double alpha = 1.0;
    std::optional<Rgb> outline;  // drawn under the fill, outline_width wide
    double outline_width = 0;
    std::optional<Rgb> glow;  // a soft halo around the letters
    double glow_radius = 6;
    double glow_alpha = 0.5;
    std::optional<Rgb> gradient_bottom;  // fill fades from `fill` at the top to this
    Align align = Align::kLeft;
    int wrap_width = -1;      // pixels; -1 keeps one line
    double line_spacing = 0;  // extra pixels between wrapped lines
};

struct TextBox {
    double width = 0;
    double height = 0;
};

// Draws text with its top edge at y; x is its left edge, centre or right edge
// by the style's alignment. Returns the size of the laid-out text.
TextBox DrawText(cairo_t* cr, const TextStyle& style, std::string_view utf8, double x, double y);

// The size the text would take, without drawing it.
TextBox MeasureText(cairo_t* cr, const TextStyle& style, std::string_view utf8);

}  // namespace zel_assets
