/*
 * Decodes UTF-8 one character at a time: the lead byte gives the sequence length, its payload bits
 * are masked out, and each continuation byte appends six more bits; SplitUtf8Characters cuts the
 * text into one substring per decoded length.
 */
#include "platform/core/utf8.h"

namespace platform {
namespace {

std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The payload bits of a lead byte of a sequence of `length` bytes.
char32_t LeadBits(unsigned char lead, std::size_t length) {
    static constexpr unsigned char kMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    return lead & kMasks[length];
}

}  // namespace

Utf8Character Utf8CharacterAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = SequenceLength(lead);
    // A lone byte of 0x80 or above, a stray continuation or an unknown lead, becomes U+FFFD.
    if (length == 1) return {1, lead < 0x80 ? char32_t{lead} : char32_t{0xFFFD}};
    // A sequence cut off by the text's end or broken by a non-continuation byte gives the default,
    // one byte of U+FFFD, so scanning resumes at the next byte.
    if (pos + length > text.size()) return {};
    char32_t code_point = LeadBits(lead, length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[pos + k]);
        if (!IsContinuation(byte)) return {};
        // Example: D0 9D gives lead bits 0x10, then (0x10 << 6) | 0x1D = 0x41D.
        code_point = (code_point << 6) | (byte & 0x3F);
    }
    return {length, code_point};
}

std::vector<std::string> SplitUtf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8CharacterAt(text, i).Length;
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace platform
