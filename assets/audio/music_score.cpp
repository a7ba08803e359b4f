#include "assets/audio/music_score.h"

#include <array>
#include <utility>

namespace audio {
namespace {

struct Section {
    bool kick, clap, hats, bass, pad, arp, lead;
    int lead_octave_up;  // 0: theme as written, 1: doubled an octave up
};

// Bars 0-7 groove, 8-15 theme, 16-23 breakdown (kick back for the build in
// 20-23), 24-31 theme up an octave, 32-39 outro.
constexpr std::array<Section, 5> kSections = {{
    {true, true, true, true, true, false, false, 0},
    {true, true, true, true, true, false, true, 0},
    {false, false, false, false, true, true, false, 0},
    {true, true, true, true, true, true, true, 1},
    {true, true, true, true, true, true, false, 0},
}};

// Chord of each two-bar span: root for the bass, three tones for the pad.
struct Chord {
    int bass_root;
    std::array<int, 3> tones;
};
constexpr std::array<Chord, 4> kChords = {{
    {45, {57, 60, 64}},  // A minor
    {41, {57, 60, 65}},  // F major
    {48, {55, 60, 64}},  // C major
    {43, {55, 59, 62}},  // G major
}};

// The theme, eight bars of (note, steps); 0 is a rest.
constexpr std::pair<int, int> kTheme[] = {
    {76, 4}, {74, 2}, {72, 2}, {74, 4}, {76, 4}, {72, 6}, {69, 2}, {71, 4}, {72, 4},
    {72, 4}, {74, 2}, {76, 2}, {77, 4}, {76, 4}, {72, 8}, {0, 4},  {69, 4}, {67, 4},
    {72, 2}, {76, 2}, {79, 4}, {76, 4}, {74, 6}, {72, 2}, {74, 4}, {76, 4}, {79, 4},
    {77, 2}, {76, 2}, {74, 4}, {71, 4}, {74, 8}, {76, 4}, {0, 4},
};

const Chord& ChordAt(int bar) {
    return kChords[static_cast<std::size_t>((bar / 2) % 4)];
}

void AddDrums(std::vector<NoteEvent>& out, const Section& s, int bar, bool build) {
    const int base = bar * kStepsPerBar;
    const bool kick = s.kick || build;
    for (int step = 0; step < kStepsPerBar; ++step) {
        const int at = base + step;
        if (kick && step % 4 == 0) out.push_back({Instrument::Kick, at, 1, 0, 1.0});
        if (s.clap && (step == 4 || step == 12)) out.push_back({Instrument::Clap, at, 1, 0, 0.9});
        if (s.hats && step % 4 == 2) out.push_back({Instrument::OpenHat, at, 1, 0, 0.55});
        if (s.hats && step % 2 == 1)
            out.push_back({Instrument::ClosedHat, at, 1, 0, step % 4 == 3 ? 0.45 : 0.3});
    }
}

// A rising snare roll over the last half of a bar, leading into a downbeat.
void AddFill(std::vector<NoteEvent>& out, int bar) {
    const int base = bar * kStepsPerBar;
    for (int step = 8; step < kStepsPerBar; ++step)
        out.push_back({Instrument::Snare, base + step, 1, 0, 0.35 + 0.08 * (step - 8)});
}

// The build of the breakdown: snare 8ths, then 16ths, getting louder.
void AddBuild(std::vector<NoteEvent>& out, int bar, int bar_of_build) {
    const int base = bar * kStepsPerBar;
    const int every = bar_of_build < 2 ? 4 : (bar_of_build < 3 ? 2 : 1);
    for (int step = 0; step < kStepsPerBar; step += every) {
        const double rise = (bar_of_build * kStepsPerBar + step) / 64.0;
        out.push_back({Instrument::Snare, base + step, 1, 0, 0.2 + 0.6 * rise});
    }
}

// Rolling bass: every 16th that the kick leaves free, the root with an
// octave jump on the last 16th of each beat.
void AddBass(std::vector<NoteEvent>& out, int bar) {
    const int base = bar * kStepsPerBar;
    const int root = ChordAt(bar).bass_root;
    for (int step = 0; step < kStepsPerBar; ++step) {
        if (step % 4 == 0) continue;
        out.push_back({Instrument::Bass, base + step, 1, step % 4 == 3 ? root + 12 : root,
                       step % 4 == 2 ? 1.0 : 0.75});
    }
}

void AddPad(std::vector<NoteEvent>& out, int bar) {
    if (bar % 2 != 0) return;
    for (int tone : ChordAt(bar).tones)
        out.push_back({Instrument::Pad, bar * kStepsPerBar, 2 * kStepsPerBar, tone, 0.5});
}

// 16th arpeggio up the chord over two octaves and back.
void AddArp(std::vector<NoteEvent>& out, int bar) {
    const auto& tones = ChordAt(bar).tones;
    const int order[] = {0, 1, 2, 3, 4, 5, 4, 3};
    for (int step = 0; step < kStepsPerBar; ++step) {
        const int k = order[step % 8];
        const int note = tones[static_cast<std::size_t>(k % 3)] + 12 * (1 + k / 3);
        out.push_back(
            {Instrument::Arp, bar * kStepsPerBar + step, 1, note, step % 4 == 0 ? 0.7 : 0.5});
    }
}

void AddTheme(std::vector<NoteEvent>& out, int first_bar, int octave_up) {
    int at = first_bar * kStepsPerBar;
    for (const auto& [note, steps] : kTheme) {
        if (note != 0) {
            out.push_back({Instrument::Lead, at, steps, note, 0.8});
            if (octave_up) out.push_back({Instrument::Lead, at, steps, note + 12, 0.45});
        }
        at += steps;
    }
}

}  // namespace

std::vector<NoteEvent> ComposeLoop() {
    std::vector<NoteEvent> out;
    for (int bar = 0; bar < kLoopBars; ++bar) {
        const int section_index = bar / 8;
        const Section& s = kSections[static_cast<std::size_t>(section_index)];
        const int bar_in_section = bar % 8;
        const bool build = section_index == 2 && bar_in_section >= 4;
        if (bar_in_section == 0 && s.kick)
            out.push_back({Instrument::Crash, bar * kStepsPerBar, 1, 0, 0.8});
        AddDrums(out, s, bar, build);
        if (build) AddBuild(out, bar, bar_in_section - 4);
        if (bar_in_section == 7 && s.kick) AddFill(out, bar);
        if (s.bass) AddBass(out, bar);
        if (s.pad) AddPad(out, bar);
        if (s.arp) AddArp(out, bar);
        if (s.lead && bar_in_section == 0) AddTheme(out, bar, s.lead_octave_up);
    }
    return out;
}

}  // namespace audio
