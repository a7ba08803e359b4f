#include "assets/audio/music_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "assets/audio/delay_line.h"
#include "assets/audio/filters.h"
#include "assets/audio/music_instruments.h"
#include "assets/audio/music_score.h"

namespace audio {
namespace {

constexpr double kRate = kMusicRate;
// The music stays in the background: well under full scale, it leaves the
// headroom that the sound effects sound in, any number of copies at a time,
// and the MP3 decoder's overshoot.
constexpr double kMasterPeak = 0.32;

std::vector<std::size_t> KickStarts(const std::vector<NoteEvent>& score) {
    std::vector<std::size_t> starts;
    for (const NoteEvent& n : score)
        if (n.instrument == Instrument::Kick)
            starts.push_back(static_cast<std::size_t>(n.step) * kStepFrames);
    std::sort(starts.begin(), starts.end());
    return starts;
}

// The pumping of the bass, pad and arpeggio: each kick pulls them down and
// they swell back; the dip is eased in over 5 ms so it doesn't click. The
// loop wraps, so the time since the last kick counts across the seam.
std::vector<double> PumpGain(const std::vector<std::size_t>& kicks) {
    std::vector<double> gain(kLoopFrames, 1.0);
    if (kicks.empty()) return gain;
    std::size_t next = 0;
    double last = static_cast<double>(kicks.back()) - static_cast<double>(kLoopFrames);
    for (std::size_t i = 0; i < kLoopFrames; ++i) {
        while (next < kicks.size() && kicks[next] <= i) last = static_cast<double>(kicks[next++]);
        const double dt = (static_cast<double>(i) - last) / kRate;
        const double dip = dt < 0.005 ? dt / 0.005 : std::exp(-(dt - 0.005) / 0.09);
        gain[i] = 1.0 - 0.45 * dip;
    }
    return gain;
}

// Ping-pong echo of the lead, a dotted 8th apart. The echo has memory, so it
// runs over the loop twice and keeps the second pass: then what rings into
// the start is the echo of the loop's own end.
void AddLeadEcho(LoopBuffer& lead, LoopBuffer& out) {
    DelayLine left(3 * kStepFrames);
    DelayLine right(3 * kStepFrames);
    OnePoleLowPass damp_left(3000.0, kRate);
    OnePoleLowPass damp_right(3000.0, kRate);
    constexpr double kFeedback = 0.4;
    constexpr double kWet = 0.45;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < kLoopFrames; ++i) {
            const double echo_l = damp_left.Process(left.Read());
            const double echo_r = damp_right.Process(right.Read());
            left.Write(0.5 * (lead.Left()[i] + lead.Right()[i]) + kFeedback * echo_r);
            right.Write(echo_l);
            if (pass == 1) out.Add(i, kWet * echo_l, kWet * echo_r);
        }
    }
}

// Takes out the little offset that decaying tones leave (a kick is a sine
// that dies before it completes its cycles). Like the echo it runs twice
// round the loop so that its state at the start is the one the end leaves.
void BlockDc(std::vector<double>& channel) {
    DcBlocker blocker(10.0, kRate);
    for (int pass = 0; pass < 2; ++pass)
        for (double& s : channel) {
            const double out = blocker.Process(s);
            if (pass == 1) s = out;
        }
}

std::int16_t ToPcm(double x) {
    return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
}

}  // namespace

StereoTrack RenderMusicLoop() {
    const std::vector<NoteEvent> score = ComposeLoop();
    MusicBuses buses(kLoopFrames);
    for (std::size_t k = 0; k < score.size(); ++k)
        RenderNote(score[k], 0x4D555349u ^ static_cast<std::uint32_t>(k * 2654435761u), buses);

    LoopBuffer mix(kLoopFrames);
    const std::vector<double> pump = PumpGain(KickStarts(score));
    for (std::size_t i = 0; i < kLoopFrames; ++i) {
        mix.Add(i, buses.drums.Left()[i] + pump[i] * buses.pumped.Left()[i] + buses.lead.Left()[i],
                buses.drums.Right()[i] + pump[i] * buses.pumped.Right()[i] + buses.lead.Right()[i]);
    }
    AddLeadEcho(buses.lead, mix);
    BlockDc(mix.Left());
    BlockDc(mix.Right());

    double peak = 0.0;
    for (std::size_t i = 0; i < kLoopFrames; ++i)
        peak = std::max({peak, std::fabs(mix.Left()[i]), std::fabs(mix.Right()[i])});
    const double gain = peak > 0.0 ? kMasterPeak / peak : 1.0;

    StereoTrack track;
    track.left.reserve(kLoopFrames);
    track.right.reserve(kLoopFrames);
    for (std::size_t i = 0; i < kLoopFrames; ++i) {
        track.left.push_back(ToPcm(gain * mix.Left()[i]));
        track.right.push_back(ToPcm(gain * mix.Right()[i]));
    }
    return track;
}

}  // namespace audio
