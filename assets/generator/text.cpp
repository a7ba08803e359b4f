/*
 * Lays out and paints text with Pango on a Cairo context. MakeLayout builds a layout from a
 * TextStyle with fixed font options. MeasureText only reads its logical box, while DrawText also
 * turns the glyphs into a path and paints glow strokes, an outline stroke and then the fill. Both
 * return the box in pixels, so callers can stack text by adding heights.
 */
#include "assets/generator/text.h"

namespace zel_assets {
namespace {

// Fixed rendering options, so that the output does not depend on the
// desktop's font settings: grey anti-aliasing, no hinting.
PangoLayoutPtr MakeLayout(cairo_t* cr, const TextStyle& style, std::string_view utf8) {
    PangoLayoutPtr layout(pango_cairo_create_layout(cr));
    FontOptionsPtr options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_cairo_context_set_font_options(context, options.get());
    // A fixed 96 dpi keeps any size given in points the same on every machine.
    pango_cairo_context_set_resolution(context, 96);
    // Makes the layout pick up the changed options and resolution.
    pango_layout_context_changed(layout.get());

    FontDescriptionPtr font(pango_font_description_from_string(style.font.c_str()));
    pango_layout_set_font_description(layout.get(), font.get());
    if (style.wrap_width > 0) {
        // Pango widths are in Pango units, so 332 px becomes 332 × PANGO_SCALE.
        pango_layout_set_width(layout.get(), style.wrap_width * PANGO_SCALE);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    }
    pango_layout_set_spacing(layout.get(), static_cast<int>(style.line_spacing * PANGO_SCALE));
    pango_layout_set_alignment(layout.get(), style.align == Align::kCenter  ? PANGO_ALIGN_CENTER
                                             : style.align == Align::kRight ? PANGO_ALIGN_RIGHT
                                                                            : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    return layout;
}

TextBox LogicalBox(PangoLayout* layout) {
    PangoRectangle logical;
    // Logical extents include the line's ascent and descent, which lets stacked lines keep their
    // spacing.
    pango_layout_get_extents(layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

}  // namespace

TextBox MeasureText(cairo_t* cr, const TextStyle& style, std::string_view utf8) {
    return LogicalBox(MakeLayout(cr, style, utf8).get());
}

TextBox DrawText(cairo_t* cr, const TextStyle& style, std::string_view utf8, double x, double y) {
    PangoLayoutPtr layout = MakeLayout(cr, style, utf8);
    const TextBox box = LogicalBox(layout.get());
    // With a wrap width Pango aligns inside that width; otherwise shift here.
    double left = x;
    if (style.wrap_width > 0) {
        if (style.align == Align::kCenter) left = x - style.wrap_width / 2.0;
        if (style.align == Align::kRight) left = x - style.wrap_width;
    } else {
        // Without a wrap width, centring x = 200 with a 120 px wide box gives left = 140.
        if (style.align == Align::kCenter) left = x - box.width / 2;
        if (style.align == Align::kRight) left = x - box.width;
    }

    // Saving and restoring keeps the caller's source, line width and join unchanged.
    cairo_save(cr);
    cairo_move_to(cr, left, y);
    pango_cairo_layout_path(cr, layout.get());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.glow) {
        // Four strokes at widths 2r, 1.5r, r and r/2, each at alpha/4, so the glow builds up near
        // the glyphs. With r = 4 the widths are 8, 6, 4 and 2.
        for (int i = 4; i >= 1; --i) {
            SetColor(cr, *style.glow, style.glow_alpha / 4);
            cairo_set_line_width(cr, style.glow_radius * i / 2);
            cairo_stroke_preserve(cr);
        }
    }
    if (style.outline) {
        SetColor(cr, *style.outline);
        // Doubled because the fill covers the inner half of the stroke; an outline_width of 1.5
        // shows 1.5 px outside the glyph.
        cairo_set_line_width(cr, style.outline_width * 2);
        cairo_stroke_preserve(cr);
    }
    if (style.gradient_bottom) {
        auto pattern =
            Linear(0, y, 0, y + box.height,
                   {{0.15, style.fill, style.alpha}, {0.85, *style.gradient_bottom, style.alpha}});
        cairo_set_source(cr, pattern.get());
    } else {
        SetColor(cr, style.fill, style.alpha);
    }
    // Filling last lets the glyph bodies cover the inner halves of the glow and outline strokes.
    cairo_fill(cr);
    cairo_restore(cr);
    return box;
}

}  // namespace zel_assets
