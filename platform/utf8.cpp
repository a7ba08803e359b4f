/*
 * Cuts text at the UTF-8 sequence boundaries that each lead byte announces. A continuation byte or
 * a byte above 0xF7 used as a lead, a sequence that runs past the end, or one with a
 * non-continuation byte inside gives a one-byte piece, so the scan always advances.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string> SplitUtf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) length = 1;
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace platform
