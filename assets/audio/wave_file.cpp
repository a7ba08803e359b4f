/*
 * Converts floating-point samples into a mono PCM RIFF WAVE image in memory and passes it to
 * WriteFileBytes. Quantise clamps and scales each sample into 8-bit unsigned or 16-bit signed
 * little-endian bytes. WriteWaveFile checks the bit depth first, then writes the 44-byte header
 * with PutTag and PutLe, then the data and an optional pad byte.
 */
#include "assets/audio/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "assets/audio/file_bytes.h"

namespace audio {
namespace {

void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    // Writes the least significant byte first and drops bits above `bytes` bytes, so 0x1234 with
    // bytes 2 gives 34 12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutTag(std::vector<unsigned char>& out, const char (&tag)[5]) {
    // Byte by byte: GCC 12 takes a range insert here for an overflow.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

std::vector<unsigned char> Quantise(int bits, const std::vector<double>& samples) {
    std::vector<unsigned char> data;
    data.reserve(samples.size() * static_cast<std::size_t>(bits / 8));
    for (double s : samples) {
        const double x = std::clamp(s, -1.0, 1.0);
        if (bits == 8) {
            // 128 + round(x × 127) stays within 1..255: −1 gives 1, 0 gives 128 and 1 gives 255.
            data.push_back(static_cast<unsigned char>(128 + std::lround(x * 127.0)));
        } else {
            const auto v = static_cast<std::int16_t>(std::lround(x * 32767.0));
            // The cast to uint16 keeps the two's-complement bit pattern, so −1 is written as FF
            // FF.
            PutLe(data, static_cast<std::uint16_t>(v), 2);
        }
    }
    return data;
}

}  // namespace

void WriteWaveFile(const std::filesystem::path& path, int bits, int rate,
                   const std::vector<double>& samples) {
    // Checked here because Quantise treats any depth other than 8 as 16.
    if (bits != 8 && bits != 16)
        throw std::runtime_error("unsupported sample size " + std::to_string(bits) + " bits");
    const std::vector<unsigned char> data = Quantise(bits, samples);
    const auto block_align = static_cast<std::uint32_t>(bits / 8);
    const auto data_size = static_cast<std::uint32_t>(data.size());
    const std::uint32_t pad = data_size % 2;  // chunks are word-aligned

    std::vector<unsigned char> file;
    file.reserve(44 + data.size() + pad);
    PutTag(file, "RIFF");
    // Counts everything after the first 8 bytes: "WAVE" 4, the fmt chunk 8 + 16, and the data
    // chunk 8 + data + pad. Three 8-bit samples give 4 + 24 + 12 = 40, for a 48-byte file.
    PutLe(file, 4 + (8 + 16) + (8 + data_size + pad), 4);
    PutTag(file, "WAVE");
    PutTag(file, "fmt ");
    PutLe(file, 16, 4);
    PutLe(file, 1, 2);  // PCM
    PutLe(file, 1, 2);  // mono
    PutLe(file, static_cast<std::uint32_t>(rate), 4);
    PutLe(file, static_cast<std::uint32_t>(rate) * block_align, 4);
    PutLe(file, block_align, 2);
    PutLe(file, static_cast<std::uint32_t>(bits), 2);
    PutTag(file, "data");
    PutLe(file, data_size, 4);
    file.insert(file.end(), data.begin(), data.end());
    if (pad) file.push_back(0);

    WriteFileBytes(path, file);
}

}  // namespace audio
