/*
 * Converts between single-byte code page 1251 text and UTF-8 through one table for bytes 0x80 to
 * 0xBF plus two ranges that map by arithmetic. Encoding goes byte by byte through CharacterOf and
 * AppendUtf8. Decoding steps through the text with DecodeUtf8, which always takes at least one
 * byte, and maps each character back with ByteOf.
 */
#include "rtl/cp1251.h"

#include <array>
#include <cstdint>
#include <optional>

namespace rtl {
namespace {

// Characters of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Bytes below 0x80 are ASCII, and 0xC0 to 0xFF map by offset: 0xC5 gives 0x0410 + 5 = 0x0415.
char32_t CharacterOf(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte < 0xC0) return kUpperHalf[byte - 0x80];
    return char32_t{0x0410} + (byte - 0xC0);
}

// Reverses CharacterOf by checking the arithmetic ranges first, then searching the 64 table
// entries in order and returning the byte of the first match.
std::optional<unsigned char> ByteOf(char32_t character) {
    if (character < 0x80) return static_cast<unsigned char>(character);
    if (character >= 0x0410 && character <= 0x044F)
        return static_cast<unsigned char>(0xC0 + (character - 0x0410));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == character) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Three bytes suffice because every value CharacterOf yields is below 0x10000. For 0x0410 this
// gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x10 = 0x90.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct Decoded {
    std::optional<char32_t> character;  // empty for an invalid sequence
    std::size_t length;                 // bytes taken, at least 1
};

// Decodes the UTF-8 sequence at the start of `text` (not empty). An invalid
// sequence takes one byte, so decoding always moves on.
Decoded DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length;
    char32_t c;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        // c starts with the lead byte's payload bits. minimum is the smallest value that needs
        // this length, and the check below uses it to reject overlong forms.
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return {std::nullopt, 1};
    }
    // A truncated sequence takes one byte, so each of its remaining bytes is judged on its own.
    if (text.size() < length) return {std::nullopt, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {std::nullopt, 1};
        c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, values past 0x10FFFF and surrogates. For example, C0 80 builds 0,
    // which is below the two-byte minimum 0x80, so it is invalid.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {std::nullopt, 1};
    return {c, length};
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // Each byte becomes at most three UTF-8 bytes, so doubling is only an initial size.
    out.reserve(bytes.size() * 2);
    for (char b : bytes) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(b)));
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        const Decoded d = DecodeUtf8(utf8);
        // An invalid sequence takes one byte, so each bad byte gets its own '?', as does each
        // character with no byte.
        const auto byte = d.character ? ByteOf(*d.character) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
        utf8.remove_prefix(d.length);
    }
    return out;
}

bool IsCp1251Representable(char32_t character) {
    return ByteOf(character).has_value();
}

bool IsCp1251Representable(std::string_view utf8) {
    while (!utf8.empty()) {
        const Decoded d = DecodeUtf8(utf8);
        // Stops at the first invalid sequence or unmappable character; empty text gives true.
        if (!d.character || !ByteOf(*d.character)) return false;
        utf8.remove_prefix(d.length);
    }
    return true;
}

}  // namespace rtl
