#include "platform/display/visible_text.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace platform {
namespace {

constexpr char32_t kSoftHyphen = 0xAD;

// How far a character moves the pen, by its own glyph. The shaper hides a
// soft hyphen, so it takes no room.
int Advance(TTF_Font* font, char32_t character) {
    if (character == kSoftHyphen) return 0;
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, character, &min_x, &max_x, &min_y, &max_y, &advance) != 0)
        return 0;
    return std::max(advance, 0);
}

// Appends to `shown` the characters of `text` from byte `pos` on that start
// before the edge, the pen starting at `pen`; returns where it stopped.
std::size_t AppendUpToTheEdge(TTF_Font* font, std::string_view text, std::size_t pos, int pen,
                              int room, std::string& shown) {
    while (pos < text.size()) {
        if (text[pos] == '\0') {
            ++pos;
            continue;
        }
        if (pen >= room) break;
        const Utf8Character character = Utf8CharacterAt(text, pos);
        shown.append(text.substr(pos, character.Length));
        pen += Advance(font, character.CodePoint);
        pos += character.Length;
    }
    return pos;
}

}  // namespace

std::string VisibleText(TTF_Font* font, std::string_view text, int room) {
    std::string shown;
    if (room <= 0) return shown;
    std::size_t pos = AppendUpToTheEdge(font, text, 0, 0, room, shown);
    if (pos >= text.size()) return shown;
    // Kerning can set the characters closer than their own advances add up
    // to; where the shaped text falls short of the edge, more of it shows.
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, shown.c_str(), &width, &height) == 0 && width < room)
        AppendUpToTheEdge(font, text, pos, width, room, shown);
    return shown;
}

std::string WithoutNulBytes(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != '\0'; });
    return kept;
}

}  // namespace platform
