/*
 * Builds level curves for sounds from a raised-cosine rise, which AttackDecay joins to an
 * exponential fall and ApplyEdgeFades uses at both ends of a buffer.
 */
#include "assets/audio/envelope.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace audio {
namespace {

// Clamping makes any x below 0 give 0 and any x above 1 give 1; x = 0.5 gives 0.5.
double RaisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

}  // namespace

double AttackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    // At t = attack both branches give 1, so there is no step where the rise meets the fall.
    if (t < attack) return RaisedCosine(t / attack);
    return std::exp(-(t - attack) / decay);
}

void ApplyEdgeFades(std::vector<double>& samples, double rate, double fade_in, double fade_out) {
    const auto n = samples.size();
    const auto in_len = static_cast<std::size_t>(fade_in * rate);
    const auto out_len = static_cast<std::size_t>(fade_out * rate);
    for (std::size_t i = 0; i < std::min(in_len, n); ++i)
        samples[i] *= RaisedCosine(static_cast<double>(i) / static_cast<double>(in_len));
    for (std::size_t i = 0; i < std::min(out_len, n); ++i)
        samples[n - 1 - i] *= RaisedCosine(static_cast<double>(i) / static_cast<double>(out_len));
}

}  // namespace audio
