#pragma once

namespace audio {

enum class Waveform { Sine, Triangle, Saw, Square };

// Phase-accumulating oscillator. Saw and square are band-limited with
// polyBLEP corrections, so high notes at low sample rates don't alias into
// whistles; the frequency may change at every sample (sweeps, vibrato).
class Oscillator {
  public:
    Oscillator(Waveform shape, double rate, double start_phase = 0.0)
        : shape_(shape), rate_(rate), phase_(start_phase) {}

    double Next(double frequency_hz);

  private:
    Waveform shape_;
    double rate_;
    double phase_;  // in cycles, 0..1
};

}  // namespace audio
