/*
 * Three small recursive filters, each keeping its last samples as member state, so one object must
 * follow a single signal sample by sample.
 */
#include "assets/audio/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

DcBlocker::DcBlocker(double cutoff_hz, double rate)
    : pole_(std::exp(-2.0 * std::numbers::pi * cutoff_hz / rate)) {}

double DcBlocker::Process(double x) {
    // y = x - previous x + pole * previous y, so a constant input dies away; for 10 Hz at 44,100
    // Hz the pole is about 0.9986.
    last_out_ = x - last_in_ + pole_ * last_out_;
    last_in_ = x;
    return last_out_;
}

// rate_ is declared before coeff_, so it is already set when SetCutoff reads it.
OnePoleLowPass::OnePoleLowPass(double cutoff_hz, double rate) : rate_(rate) {
    SetCutoff(cutoff_hz);
}

void OnePoleLowPass::SetCutoff(double cutoff_hz) {
    coeff_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff_hz / rate_);
}

double OnePoleLowPass::Process(double x) {
    state_ += coeff_ * (x - state_);
    return state_;
}

void StateVariableFilter::Set(double cutoff_hz, double resonance) {
    // Keep the cutoff below Nyquist, where the tangent would blow up.
    const double cutoff = std::clamp(cutoff_hz, 10.0, rate_ * 0.45);
    g_ = std::tan(std::numbers::pi * cutoff / rate_);
    // Resonance 0 gives k = 2; the 0.98 cap keeps k at 0.04 or more, so the damping never reaches
    // zero.
    k_ = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

StateVariableFilter::Outputs StateVariableFilter::Process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

}  // namespace audio
