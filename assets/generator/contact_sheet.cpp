/*
 * Lays the pictures out left to right in rows of a 1720-px sheet, with a 16-px label band under
 * each row. It then sizes the canvas from the last row and paints a dark background. Each picture
 * is copied into an opaque ARGB surface (or a clear one for the key colour) and painted at its
 * place with its name below. The sheet is written as PNG, and a failed write throws.
 */
#include "assets/generator/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "assets/generator/canvas.h"
#include "assets/generator/palette.h"
#include "assets/generator/text.h"

namespace zel_assets {
namespace {

constexpr int kSheetWidth = 1720;
constexpr int kGap = 12;
constexpr int kLabel = 16;

struct Placed {
    int x, y;
};

CairoSurfacePtr ToSurface(const SheetEntry& entry) {
    CairoSurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.image.width, entry.image.height));
    // Flushes before writing raw pixels; the mark_dirty after the loop tells Cairo the memory
    // changed.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < entry.image.height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < entry.image.width; ++x) {
            const std::uint8_t* p = entry.image.Pixel(x, y);
            const bool clear = entry.black_is_clear && p[0] == 0 && p[1] == 0 && p[2] == 0;
            // Alpha is always 0 or 255, so premultiplied and straight colour agree; black becomes
            // fully clear only when black_is_clear is set.
            row[x] = clear ? 0u : 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

void WriteContactSheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries) {
    // Flow the pictures into rows, left to right.
    std::vector<Placed> places;
    int x = kGap, y = kGap, row_height = 0;
    for (const SheetEntry& e : entries) {
        // Wraps when the picture would pass the right edge, unless the row is still empty (x at
        // kGap); a picture wider than the sheet then gets a row to itself.
        if (x + e.image.width + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += row_height + kLabel + kGap;
            row_height = 0;
        }
        places.push_back({x, y});
        // Each slot is at least 60 px wide, so labels under very narrow pictures have room.
        x += std::max(e.image.width, 60) + kGap;
        row_height = std::max(row_height, e.image.height);
    }
    // The height comes from the last row's top plus its tallest picture, label band and gap.
    Canvas sheet(kSheetWidth, y + row_height + kLabel + kGap);
    cairo_t* cr = sheet.Context();
    SetColor(cr, Hex(0x24283A));
    cairo_paint(cr);
    TextStyle label;
    label.font = "DejaVu Sans 11px";
    label.fill = Hex(0xE0E4F0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CairoSurfacePtr picture = ToSurface(entries[i]);
        cairo_set_source_surface(cr, picture.get(), places[i].x, places[i].y);
        cairo_paint(cr);
        DrawText(cr, label, entries[i].name, places[i].x,
                 places[i].y + entries[i].image.height + 1);
    }
    std::filesystem::create_directories(path.parent_path());
    if (cairo_surface_write_to_png(sheet.Surface(), path.string().c_str()) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace zel_assets
