/*
 * Builds both files as text lines ended by CR LF. The options file has five fixed lines. The
 * records file has ten name-and-score pairs, then a final "0", 21 lines in all.
 */
#include "assets/generator/data_files.h"

#include <string_view>

namespace zel_assets {
namespace {

void Append(std::vector<std::uint8_t>& out, std::string_view line) {
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    out.push_back('\n');
}

}  // namespace

std::vector<std::uint8_t> DefaultOptionsFile() {
    std::vector<std::uint8_t> out;
    for (std::string_view line : {"0", "0", "0", "16", "1"}) Append(out, line);
    return out;
}

std::vector<std::uint8_t> ResetRecordsFile() {
    // "Никто" in code page 1251.
    static constexpr char kNobody[] = "\xCD\xE8\xEA\xF2\xEE";
    std::vector<std::uint8_t> out;
    for (int place = 0; place < 10; ++place) {
        // The name bytes are appended exactly as they stand, with no conversion.
        Append(out, kNobody);
        Append(out, "0");
    }
    Append(out, "0");
    return out;
}

}  // namespace zel_assets
