#pragma once

#include <vector>

namespace audio {

double PeakOf(const std::vector<double>& samples);

// Scales the samples so their largest magnitude is `peak` (full scale 1.0).
// A silent signal stays silent.
void NormalisePeak(std::vector<double>& samples, double peak);

// Runs the samples through a DC blocker in place.
void RemoveDc(std::vector<double>& samples, double rate);

}  // namespace audio
