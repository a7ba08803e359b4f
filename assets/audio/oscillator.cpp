/*
 * Turns a phase that advances by frequency over rate each sample into a sine, triangle, saw or
 * square value, with polyBLEP residuals smoothing the saw and square jumps. Next reads the value
 * at the current phase, then advances and wraps it.
 */
#include "assets/audio/oscillator.h"

#include <cmath>
#include <numbers>

namespace audio {
namespace {

// Residual that rounds off a unit step at phase 0 over one sample either side.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::Next(double frequency_hz) {
    const double step = std::fabs(frequency_hz) / rate_;
    double value = 0.0;
    switch (shape_) {
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Waveform::Triangle:
            value = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
            break;
        case Waveform::Saw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, step);
            break;
        case Waveform::Square: {
            double shifted = phase_ + 0.5;
            shifted -= std::floor(shifted);
            // The square rises at phase 0 and falls at 0.5, so the second residual is taken half a
            // cycle on.
            value = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, step) - PolyBlep(shifted, step);
            break;
        }
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return value;
}

}  // namespace audio
