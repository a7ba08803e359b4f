/*
 * Measures a signal's peak magnitude, rescales samples to a target peak, and strips DC through a
 * new DcBlocker on each call. NormalisePeak leaves an all-zero signal untouched.
 */
#include "assets/audio/signal_level.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/filters.h"

namespace audio {

double PeakOf(const std::vector<double>& samples) {
    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void NormalisePeak(std::vector<double>& samples, double peak) {
    const double current = PeakOf(samples);
    if (current <= 0.0) return;
    const double gain = peak / current;
    for (double& s : samples) s *= gain;
}

void RemoveDc(std::vector<double>& samples, double rate) {
    DcBlocker blocker(12.0, rate);
    for (double& s : samples) s = blocker.Process(s);
}

}  // namespace audio
