/*
 * Keeps at most one byte per pixel between `x` and the surface's right edge, skipping zero-width
 * bytes, then converts the result from code page 1251 to UTF-8.
 */
#include "game/shown_record_name.h"

#include "platform/controls/dx_draw.h"
#include "rtl/cp1251.h"

namespace zel {
namespace {

constexpr char kSoftHyphen = '\xAD';

bool TakesNoRoom(char byte) {
    return byte == '\0' || byte == kSoftHyphen;
}

}  // namespace

std::string ShownRecordName(std::string_view name, int x) {
    const int room = platform::TDXDraw::kSurfaceWidth - x;
    std::string shown;
    if (room <= 0) return shown;
    for (const char byte : name) {
        if (TakesNoRoom(byte)) continue;
        // Zero-width bytes are skipped before this check, so they never use up room. For example,
        // x = 790 keeps 10 drawable bytes.
        if (shown.size() >= static_cast<std::size_t>(room)) break;
        shown += byte;
    }
    return rtl::Cp1251ToUtf8(shown);
}

}  // namespace zel
