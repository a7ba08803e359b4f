#pragma once

namespace audio {

// Removes the constant offset a synthesised signal may drift to (one-pole
// high-pass at a few hertz), so the effects and the music sit on zero.
class DcBlocker {
  public:
    DcBlocker(double cutoff_hz, double rate);
    double Process(double x);

  private:
    double pole_;
    double last_in_ = 0.0;
    double last_out_ = 0.0;
};

// Gentle one-pole low-pass, for smoothing noise into rumble.
class OnePoleLowPass {
  public:
    OnePoleLowPass(double cutoff_hz, double rate);
    void SetCutoff(double cutoff_hz);
    double Process(double x);

  private:
    double rate_;
    double coeff_ = 0.0;
    double state_ = 0.0;
};

// Resonant state-variable filter (trapezoidal form, stable under fast cutoff
// sweeps); one call gives the low-, band- and high-pass outputs together.
class StateVariableFilter {
  public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    explicit StateVariableFilter(double rate) : rate_(rate) {}
    // resonance 0 is flat, towards 1 rings ever longer at the cutoff.
    void Set(double cutoff_hz, double resonance);
    Outputs Process(double x);

  private:
    double rate_;
    double g_ = 0.0;
    double k_ = 2.0;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace audio
