// The HUD panel along the bottom of the playfield. The game writes its
// numbers in 16 pt 37 pixels below the panel's top at x 60 (health),
// 170 (points), 480, 600 and 700 (ammunition of weapons 1 to 3); each
// number sits in a slot with its label above it.
#include "assets/generator/art.h"
#include "assets/generator/palette.h"
#include "assets/generator/screen_style.h"

namespace zel_assets {
namespace {

struct Slot {
    double left, width;
    const char* label;
    Rgb color;
};

constexpr Slot kSlots[] = {
    {52, 98, "ЗДОРОВЬЕ", palette::kHealth}, {162, 136, "ОЧКИ", palette::kTitle},
    {472, 112, "1 ЛУЧ", palette::kPierce},  {592, 98, "2 РАКЕТЫ", palette::kHoming},
    {694, 98, "3 ЩИТ", palette::kShield},
};

void Plate(cairo_t* cr) {
    // A steel deck with raised shoulders where the labels stand; the black
    // above its outline stays transparent.
    PolygonPath(
        cr, {0, 80, 0, 22, 10, 12, 306, 12, 318, 24, 454, 24, 466, 12, 790, 12, 800, 22, 800, 80});
    auto steel = Linear(0, 12, 0, 80,
                        {{0, Lighter(palette::kSteel, 0.3)},
                         {0.2, palette::kSteel},
                         {1, Darker(palette::kSteel, 0.5)}});
    cairo_set_source(cr, steel.get());
    cairo_fill_preserve(cr);
    SetColor(cr, palette::kHighlight, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Emblem(cairo_t* cr) {
    RoundedRectPath(cr, 322, 32, 128, 40, 8);
    SetColor(cr, Hex(0x141A3C));
    cairo_fill(cr);
    TextStyle style = Style(kLogoFont, 17, palette::kTitle);
    style.gradient_bottom = palette::kTitleDeep;
    style.align = Align::kCenter;
    DrawText(cr, style, "Zelorian", 386, 33);
    style.fill = Lighter(palette::kHighlight, 0.4);
    style.gradient_bottom = Hex(0x2080D0);
    DrawText(cr, style, "Blitz", 386, 51);
}

void DrawSlot(cairo_t* cr, const Slot& slot, bool selected) {
    TextStyle label =
        Style(kHeadFont, 12,
              selected ? Lighter(slot.color, 0.3) : Mix(slot.color, palette::kDimText, 0.5));
    if (selected) {
        label.glow = slot.color;
        label.glow_radius = 3;
    }
    DrawText(cr, label, slot.label, slot.left + 4, 16);
    if (selected)
        GlowEllipse(cr, slot.left + slot.width / 2, 48, slot.width / 2 + 10, 22, slot.color, 0.55);
    RoundedRectPath(cr, slot.left, 33, slot.width, 29, 6);
    SetColor(cr, Hex(0x0E1430));
    cairo_fill_preserve(cr);
    SetColor(cr, selected ? Lighter(slot.color, 0.4) : Darker(slot.color, 0.3),
             selected ? 1.0 : 0.7);
    cairo_set_line_width(cr, selected ? 2.2 : 1.2);
    cairo_stroke(cr);
}

}  // namespace

void DrawHud(cairo_t* cr, int selected) {
    Plate(cr);
    Emblem(cr);
    for (int i = 0; i < 5; ++i) DrawSlot(cr, kSlots[i], i >= 2 && i - 1 == selected);
}

}  // namespace zel_assets
