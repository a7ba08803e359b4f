#include "assets/audio/sound_effects.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "assets/audio/delay_line.h"
#include "assets/audio/envelope.h"
#include "assets/audio/filters.h"
#include "assets/audio/noise_source.h"
#include "assets/audio/oscillator.h"
#include "assets/audio/signal_level.h"

namespace audio {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Sample counts: each length rounds to the wave list's stated seconds.
constexpr std::size_t kExplosionFrames = 12017;  // 1.09 s at 11,025 Hz
constexpr std::size_t kShootFrames = 16538;      // 0.75 s at 22,050 Hz
constexpr std::size_t kMenuFrames = 3040;        // 0.38 s at 8,000 Hz
constexpr std::size_t kShoot1Frames = 18302;     // 0.83 s at 22,050 Hz
constexpr std::size_t kShoot2Frames = 36382;     // 1.65 s at 22,050 Hz

// Peak levels. Copies of an effect sound together with no limit: a held fire
// keeps eight "Shoot" going, a burst of enemy fire sounds a "shoot1" for
// every enemy on screen within a sixth of a second, and every hit a "snd",
// several in one frame. So every effect sits well under full scale, those
// that pile up most the lowest, and each dies within a tick or two so that
// its copies barely overlap; the music leaves them room (music_renderer.cpp).
constexpr double kExplosionPeak = 0.2;
constexpr double kShootPeak = 0.32;
constexpr double kMenuPeak = 0.45;
constexpr double kShoot1Peak = 0.16;
constexpr double kShoot2Peak = 0.16;

// Feedback echo with a darkening repeat, the space-shooter "tail".
void AddEcho(std::vector<double>& samples, double rate, double delay, double feedback,
             double damping_hz) {
    DelayLine line(static_cast<std::size_t>(delay * rate));
    OnePoleLowPass damping(damping_hz, rate);
    for (double& s : samples) {
        s += feedback * damping.Process(line.Read());
        line.Write(s);
    }
}

// One sample per call of `at(t)`, t in seconds from the start.
template <typename Sample>
std::vector<double> Synthesise(std::size_t frames, double rate, Sample at) {
    std::vector<double> out(frames);
    for (std::size_t i = 0; i < frames; ++i) out[i] = at(static_cast<double>(i) / rate);
    return out;
}

// Shared last steps: no DC, silent ends, a set peak below full scale.
void Finish(std::vector<double>& samples, double rate, double fade_out, double peak) {
    RemoveDc(samples, rate);
    ApplyEdgeFades(samples, rate, 0.002, fade_out);
    NormalisePeak(samples, peak);
}

// A noise blast whose filter closes as it dies, over a falling sine thump,
// with a crackle of gated noise in its first half.
std::vector<double> Explosion(double rate) {
    NoiseSource noise(0x5eed0001u);
    NoiseSource crackle_noise(0x5eed0002u);
    StateVariableFilter rumble(rate);
    StateVariableFilter crackle(rate);
    crackle.Set(1400.0, 0.3);
    Oscillator thump(Waveform::Sine, rate);
    double gate = 0.0;
    std::size_t sample = 0;
    std::vector<double> out = Synthesise(kExplosionFrames, rate, [&](double t) {
        rumble.Set(160.0 + 3600.0 * std::exp(-t / 0.13), 0.25);
        const double body = rumble.Process(noise.Next()).low *
                            (0.8 * AttackDecay(t, 0.004, 0.06) + 0.2 * AttackDecay(t, 0.004, 0.3));
        const double boom =
            thump.Next(38.0 + 85.0 * std::exp(-t / 0.07)) * AttackDecay(t, 0.002, 0.1);
        if (sample++ % 64 == 0) gate = crackle_noise.Next() > 0.55 ? 1.0 : 0.0;
        const double crack =
            crackle.Process(crackle_noise.Next()).band * gate * AttackDecay(t, 0.01, 0.12);
        return 1.1 * body + 0.7 * boom + 0.5 * crack;
    });
    Finish(out, rate, 0.12, kExplosionPeak);
    return out;
}

// The basic shot: a bright square chirp falling fast, with a short echo.
std::vector<double> BasicShot(double rate) {
    Oscillator tone(Waveform::Square, rate);
    Oscillator sub(Waveform::Saw, rate);
    StateVariableFilter tone_filter(rate);
    std::vector<double> out = Synthesise(kShootFrames, rate, [&](double t) {
        const double f = 320.0 + 1900.0 * std::exp(-t / 0.045);
        tone_filter.Set(900.0 + 7000.0 * std::exp(-t / 0.08), 0.35);
        const double raw = 0.7 * tone.Next(f) + 0.4 * sub.Next(f * 0.5);
        return tone_filter.Process(raw).low * AttackDecay(t, 0.002, 0.03);
    });
    AddEcho(out, rate, 0.12, 0.2, 2000.0);
    Finish(out, rate, 0.1, kShootPeak);
    return out;
}

// A two-note chime, rising a fourth: soft enough to hear at every key press.
std::vector<double> MenuMove(double rate) {
    std::vector<double> out(kMenuFrames);
    struct Note {
        double start;
        double frequency;
        double level;
    };
    const Note notes[] = {{0.0, 987.77, 0.8}, {0.055, 1318.51, 1.0}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        for (const Note& n : notes) {
            const double u = t - n.start;
            if (u < 0.0) continue;
            const double phase = kTwoPi * n.frequency * u;
            out[i] += n.level * AttackDecay(u, 0.003, 0.07) *
                      (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
        }
    }
    AddEcho(out, rate, 0.09, 0.25, 2000.0);
    Finish(out, rate, 0.06, kMenuPeak);
    return out;
}

// Heavier zap for enemy fire and the piercing shot: a low resonant saw
// sweep with a growl of amplitude modulation and a noise spit on the attack.
std::vector<double> HeavyShot(double rate) {
    Oscillator saw(Waveform::Saw, rate);
    Oscillator growl(Waveform::Sine, rate);
    NoiseSource noise(0x5eed0003u);
    StateVariableFilter tone_filter(rate);
    StateVariableFilter spit_filter(rate);
    spit_filter.Set(2600.0, 0.4);
    std::vector<double> out = Synthesise(kShoot1Frames, rate, [&](double t) {
        const double f = 130.0 + 950.0 * std::exp(-t / 0.085);
        tone_filter.Set(450.0 + 5200.0 * std::exp(-t / 0.14), 0.6);
        const double tone = tone_filter.Process(saw.Next(f)).low * (0.65 + 0.35 * growl.Next(43.0));
        const double spit = spit_filter.Process(noise.Next()).band * AttackDecay(t, 0.001, 0.03);
        return tone * AttackDecay(t, 0.003, 0.07) + 0.8 * spit;
    });
    AddEcho(out, rate, 0.12, 0.2, 2200.0);
    Finish(out, rate, 0.12, kShoot1Peak);
    return out;
}

// The homing shot: a seeker tone that climbs and warbles with a pulsing
// lock-on tremolo, wrapped in a whoosh of noise that follows its pitch.
std::vector<double> HomingShot(double rate) {
    Oscillator tone(Waveform::Square, rate);
    Oscillator vibrato(Waveform::Sine, rate);
    Oscillator tremolo(Waveform::Sine, rate);
    NoiseSource noise(0x5eed0004u);
    StateVariableFilter tone_filter(rate);
    StateVariableFilter whoosh(rate);
    std::vector<double> out = Synthesise(kShoot2Frames, rate, [&](double t) {
        const double f =
            (260.0 + 900.0 * (1.0 - std::exp(-t / 0.35))) * (1.0 + 0.04 * vibrato.Next(9.0));
        tone_filter.Set(f * 3.0, 0.3);
        whoosh.Set(f * 2.0, 0.75);
        const double pulse = 0.7 + 0.3 * tremolo.Next(14.0);
        const double voice = tone_filter.Process(tone.Next(f)).low * pulse;
        const double air = whoosh.Process(noise.Next()).band;
        return (0.8 * voice + 0.5 * air) * AttackDecay(t, 0.01, 0.12);
    });
    AddEcho(out, rate, 0.2, 0.25, 2500.0);
    Finish(out, rate, 0.25, kShoot2Peak);
    return out;
}

}  // namespace

std::vector<SoundEffect> MakeSoundEffects() {
    return {
        {"snd", 16, 11025, Explosion(11025.0)},    {"Shoot", 8, 22050, BasicShot(22050.0)},
        {"Menu", 16, 8000, MenuMove(8000.0)},      {"shoot1", 8, 22050, HeavyShot(22050.0)},
        {"shoot2", 8, 22050, HomingShot(22050.0)},
    };
}

}  // namespace audio
