/*
 * Synthesises each score note as samples added into a wrapping LoopBuffer. RenderNote picks the
 * instrument; each instrument builds its own oscillators, noise and filters, then hands a
 * per-sample voice to Play or PlayStereo, which places it at the note's step, fades its last 5 ms
 * and adds it with wrap-around. Seeded noise makes the output repeat exactly; swept filters take
 * new settings only on control ticks.
 */
#include "assets/audio/music_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "assets/audio/envelope.h"
#include "assets/audio/filters.h"
#include "assets/audio/noise_source.h"
#include "assets/audio/oscillator.h"

namespace audio {
namespace {

constexpr double kRate = kMusicRate;

// Note 69 gives 440 Hz and each step is a semitone: 57 gives 220 Hz.
double NoteFrequency(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Frequency ratio for a detune: 1200 cents gives 2, and -11 cents about 0.9937.
double Cents(double cents) {
    return std::pow(2.0, cents / 1200.0);
}

// Level of a held note: a smooth rise, full while the key is held, then an
// exponential release.
double HeldLevel(double t, double hold, double attack, double release) {
    if (t < attack) return AttackDecay(t, attack, 1.0);
    if (t < hold) return 1.0;
    return std::exp(-(t - hold) / release);
}

// Equal-power pan law, -1 left to +1 right.
struct Pan {
    // The angle runs from 0 to pi/2, so pan -1 gives left 1 and right 0, and pan 0 gives about
    // 0.707 to each; left squared plus right squared is always 1, which holds the power steady.
    explicit Pan(double pan)
        : left(std::cos((pan + 1.0) * std::numbers::pi / 4.0)),
          right(std::sin((pan + 1.0) * std::numbers::pi / 4.0)) {}
    std::array<double, 2> operator()(double sample) const {
        return {sample * left, sample * right};
    }
    double left;
    double right;
};

// Swept filters take a new cutoff every this many samples (0.36 ms), which
// the ear can't tell from every sample and costs a sixteenth of the tangents.
constexpr std::size_t kControlPeriod = 16;

bool ControlTick(double t) {
    // t comes in as i / kRate, so rounding recovers the sample index i; i = 0 ticks, so each swept
    // filter is set before its first sample.
    return static_cast<std::size_t>(std::lround(t * kRate)) % kControlPeriod == 0;
}

// Plays `seconds` of a stereo voice from the note's start. The voice gives
// one (left, right) pair per sample; the last 5 ms are faded so a tail that
// is cut off never clicks.
template <typename Voice>
void PlayStereo(LoopBuffer& bus, const NoteEvent& note, double seconds, Voice voice) {
    // LoopBuffer::Add wraps start plus i, so a tail past the loop's end lands at its start.
    const std::size_t start = static_cast<std::size_t>(note.step) * kStepFrames;
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    const double fade = 0.005 * kRate;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // fade is 5 ms in frames; since frames - i is at least 1, edge falls linearly to 1/fade at
        // the last frame and stays 1 before the fade.
        const double edge = std::min(1.0, static_cast<double>(frames - i) / fade);
        const auto [l, r] = voice(t);
        bus.Add(start + i, l * edge, r * edge);
    }
}

// The same for a mono voice placed at one pan position.
template <typename Voice>
void Play(LoopBuffer& bus, const NoteEvent& note, double seconds, Pan pan, Voice voice) {
    PlayStereo(bus, note, seconds, [&](double t) { return pan(voice(t)); });
}

double HoldSeconds(const NoteEvent& note) {
    return static_cast<double>(note.length) * static_cast<double>(kStepFrames) / kRate;
}

void Kick(const NoteEvent& note, std::uint32_t seed, LoopBuffer& bus) {
    Oscillator body(Waveform::Sine, kRate);
    NoiseSource noise(seed);
    const double gain = 0.9 * note.velocity;
    Play(bus, note, 0.4, Pan(0.0), [&](double t) {
        // Pitch falls from 168 Hz at the start toward 48 Hz with a 25 ms time constant; a 2 ms
        // burst of noise gives the click.
        const double x =
            body.Next(48.0 + 120.0 * std::exp(-t / 0.025)) * AttackDecay(t, 0.001, 0.14) +
            0.3 * noise.Next() * std::exp(-t / 0.002);
        // Dividing by tanh(1.5) keeps x = 1 at 1 while lower levels are pushed up: x = 0.5 becomes
        // about 0.70.
        const double driven = std::tanh(1.5 * x) / std::tanh(1.5);
        return gain * driven;
    });
}

// Three quick bursts of band-passed noise and a tail, over a short tone.
void Clap(const NoteEvent& note, std::uint32_t seed, LoopBuffer& bus) {
    NoiseSource noise(seed);
    StateVariableFilter band(kRate);
    band.Set(1600.0, 0.3);
    Oscillator tone(Waveform::Triangle, kRate);
    const double gain = 0.6 * note.velocity;
    Play(bus, note, 0.35, Pan(-0.1), [&](double t) {
        double level = 0.0;
        // level is the loudest of three 4 ms bursts starting at 0, 9 and 18 ms; from 20 ms a tail
        // at 0.6 that decays over 100 ms joins them.
        for (double at : {0.0, 0.009, 0.018})
            if (t >= at) level = std::max(level, std::exp(-(t - at) / 0.004));
        if (t >= 0.02) level = std::max(level, 0.6 * std::exp(-(t - 0.02) / 0.1));
        const double x = band.Process(noise.Next()).band * level * 2.5 +
                         0.3 * tone.Next(185.0) * std::exp(-t / 0.04);
        return gain * x;
    });
}

void Snare(const NoteEvent& note, std::uint32_t seed, LoopBuffer& bus) {
    NoiseSource noise(seed);
    StateVariableFilter band(kRate);
    band.Set(3000.0, 0.1);
    Oscillator tone(Waveform::Sine, kRate);
    const double gain = 0.5 * note.velocity;
    Play(bus, note, 0.25, Pan(0.1), [&](double t) {
        // Band-passed noise around 3 kHz for the rattle plus a 200 Hz sine body, each with its own
        // decay.
        const double x = band.Process(noise.Next()).band * 2.0 * AttackDecay(t, 0.001, 0.08) +
                         0.4 * tone.Next(200.0) * AttackDecay(t, 0.001, 0.05);
        return gain * x;
    });
}

void Hat(const NoteEvent& note, std::uint32_t seed, LoopBuffer& bus, double decay, double seconds,
         double pan) {
    NoiseSource noise(seed);
    StateVariableFilter high(kRate);
    high.Set(7500.0, 0.2);
    const double gain = 0.3 * note.velocity;
    Play(bus, note, seconds, Pan(pan), [&](double t) {
        // Uses the filter's high output; RenderNote passes the decay, length and pan that tell
        // closed hats from open ones.
        return gain * high.Process(noise.Next()).high * AttackDecay(t, 0.0005, decay);
    });
}

// Wide wash of high noise, a separate noise on each side.
void Crash(const NoteEvent& note, std::uint32_t seed, LoopBuffer& bus) {
    NoiseSource noise_l(seed);
    // A different seed gives the right side its own noise, so the wash spreads wide.
    NoiseSource noise_r(seed ^ 0xA5A5A5A5u);
    StateVariableFilter high_l(kRate);
    StateVariableFilter high_r(kRate);
    high_l.Set(5000.0, 0.1);
    high_r.Set(5200.0, 0.1);
    const double gain = 0.2 * note.velocity;
    // The 2.5 s tail may run past the loop's end; LoopBuffer wraps it to the start.
    PlayStereo(bus, note, 2.5, [&](double t) {
        const double level = gain * AttackDecay(t, 0.001, 0.6);
        return std::array<double, 2>{level * high_l.Process(noise_l.Next()).high,
                                     level * high_r.Process(noise_r.Next()).high};
    });
}

// Plucky saw bass with a sub square an octave down, its filter snapping shut.
void Bass(const NoteEvent& note, LoopBuffer& bus) {
    const double f = NoteFrequency(note.note);
    Oscillator saw(Waveform::Saw, kRate);
    Oscillator sub(Waveform::Square, kRate);
    StateVariableFilter filter(kRate);
    const double hold = HoldSeconds(note);
    const double gain = 0.45 * note.velocity;
    Play(bus, note, hold + 0.15, Pan(0.0), [&](double t) {
        // The cutoff starts at 1580 Hz and falls toward 180 Hz with a 50 ms time constant.
        if (ControlTick(t)) filter.Set(180.0 + 1400.0 * std::exp(-t / 0.05), 0.5);
        const double x = filter.Process(0.7 * saw.Next(f) + 0.4 * sub.Next(f * 0.5)).low;
        // HeldLevel ends the note at its length; the extra AttackDecay also lets a long note fade
        // during the hold.
        return gain * x * HeldLevel(t, hold, 0.003, 0.03) * AttackDecay(t, 0.003, 0.3);
    });
}

// Three detuned saws spread across the stereo field, slowly opening and
// closing with a filter sweep tied to the loop's own clock.
void Pad(const NoteEvent& note, std::uint32_t seed, LoopBuffer& bus) {
    const double f = NoteFrequency(note.note);
    NoiseSource phases(seed);
    struct Voice {
        Oscillator osc;
        StateVariableFilter filter;
        double ratio;
        Pan pan;
    };
    // Each saw's third argument comes from the note's seeded noise, so it is fixed by the seed.
    std::array<Voice, 3> voices = {{
        {Oscillator(Waveform::Saw, kRate, 0.5 + 0.5 * phases.Next()), StateVariableFilter(kRate),
         Cents(-11.0), Pan(-0.7)},
        {Oscillator(Waveform::Saw, kRate, 0.5 + 0.5 * phases.Next()), StateVariableFilter(kRate),
         1.0, Pan(0.0)},
        {Oscillator(Waveform::Saw, kRate, 0.5 + 0.5 * phases.Next()), StateVariableFilter(kRate),
         Cents(11.0), Pan(0.7)},
    }};
    // The note's start in seconds, so the sweep below follows the loop's clock, not the note's.
    const double start =
        static_cast<double>(static_cast<std::size_t>(note.step) * kStepFrames) / kRate;
    // Ten sweep cycles per loop: the sweep's value at the loop's end matches its start, and a tail
    // that wraps past the end carries on the same cycle.
    const double sweep_period =
        static_cast<double>(kLoopFrames) / kRate / 10.0;  // divides the loop
    const double hold = HoldSeconds(note);
    const double gain = 0.13 * note.velocity;
    PlayStereo(bus, note, hold + 2.5, [&](double t) {
        const double level = gain * HeldLevel(t, hold, 0.25, 0.5);
        if (ControlTick(t)) {
            const double sweep = std::sin(2.0 * std::numbers::pi * (start + t) / sweep_period);
            for (Voice& v : voices) v.filter.Set(1100.0 + 600.0 * sweep, 0.2);
        }
        std::array<double, 2> out{0.0, 0.0};
        for (Voice& v : voices) {
            const auto [l, r] = v.pan(v.filter.Process(v.osc.Next(f * v.ratio)).low * level);
            out[0] += l;
            out[1] += r;
        }
        return out;
    });
}

void Arp(const NoteEvent& note, LoopBuffer& bus) {
    const double f = NoteFrequency(note.note);
    Oscillator square(Waveform::Square, kRate);
    StateVariableFilter filter(kRate);
    // Even steps sit left and odd steps right, so successive 16ths alternate sides.
    const Pan pan(note.step % 2 == 0 ? -0.45 : 0.45);
    const double gain = 0.17 * note.velocity;
    Play(bus, note, 0.35, pan, [&](double t) {
        // The cutoff falls from 4600 Hz toward 600 Hz with a 40 ms time constant on each note.
        if (ControlTick(t)) filter.Set(600.0 + 4000.0 * std::exp(-t / 0.04), 0.4);
        return gain * filter.Process(square.Next(f)).low * AttackDecay(t, 0.002, 0.09);
    });
}

// Two detuned saws over a sine an octave down, with a vibrato that sets in
// once the note has sounded a moment.
void Lead(const NoteEvent& note, LoopBuffer& bus) {
    const double f = NoteFrequency(note.note);
    Oscillator saw_a(Waveform::Saw, kRate);
    Oscillator saw_b(Waveform::Saw, kRate, 0.3);
    Oscillator sub(Waveform::Sine, kRate);
    Oscillator vibrato(Waveform::Sine, kRate);
    StateVariableFilter filter(kRate);
    const double hold = HoldSeconds(note);
    const double gain = 0.22 * note.velocity;
    const double low = f * Cents(-6.0);
    const double high = f * Cents(6.0);
    Play(bus, note, hold + 0.6, Pan(0.0), [&](double t) {
        // No vibrato for the first 0.12 s, then the depth grows to 0.006 (about 10 cents) by 0.32
        // s.
        const double depth = 0.006 * std::clamp((t - 0.12) / 0.2, 0.0, 1.0);
        const double wobble = 1.0 + depth * vibrato.Next(5.5);
        if (ControlTick(t)) filter.Set(1200.0 + 3000.0 * std::exp(-t / 0.2), 0.3);
        // The two saws sit 6 cents below and above the note and the sine an octave down, all bent
        // together by the vibrato.
        const double x = 0.5 * saw_a.Next(low * wobble) + 0.5 * saw_b.Next(high * wobble) +
                         0.3 * sub.Next(f * 0.5 * wobble);
        // An accent: the level starts at 1.0 and settles toward 0.85 with a 0.3 s time constant.
        const double level = HeldLevel(t, hold, 0.01, 0.12) * (0.85 + 0.15 * std::exp(-t / 0.3));
        return gain * filter.Process(x).low * level;
    });
}

}  // namespace

void RenderNote(const NoteEvent& note, std::uint32_t seed, MusicBuses& buses) {
    // Drums go to the dry bus, bass, pad and arpeggio to the pumped bus, and the lead to its own;
    // the seed is used only by the noise instruments and the pad.
    switch (note.instrument) {
        case Instrument::Kick:
            Kick(note, seed, buses.drums);
            break;
        case Instrument::Clap:
            Clap(note, seed, buses.drums);
            break;
        case Instrument::Snare:
            Snare(note, seed, buses.drums);
            break;
        case Instrument::ClosedHat:
            Hat(note, seed, buses.drums, 0.018, 0.08, 0.3);
            break;
        case Instrument::OpenHat:
            Hat(note, seed, buses.drums, 0.07, 0.3, -0.25);
            break;
        case Instrument::Crash:
            Crash(note, seed, buses.drums);
            break;
        case Instrument::Bass:
            Bass(note, buses.pumped);
            break;
        case Instrument::Pad:
            Pad(note, seed, buses.pumped);
            break;
        case Instrument::Arp:
            Arp(note, buses.pumped);
            break;
        case Instrument::Lead:
            Lead(note, buses.lead);
            break;
    }
}

}  // namespace audio
