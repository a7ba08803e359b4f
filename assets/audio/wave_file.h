#pragma once

#include <filesystem>
#include <vector>

namespace audio {

// Writes mono PCM samples (full scale +-1.0, clipped beyond it) as a RIFF
// WAVE file of 8-bit unsigned or 16-bit signed little-endian samples.
// Throws std::runtime_error when the file cannot be written, or for a bit
// depth other than 8 or 16.
void WriteWaveFile(const std::filesystem::path& path, int bits, int rate,
                   const std::vector<double>& samples);

}  // namespace audio
