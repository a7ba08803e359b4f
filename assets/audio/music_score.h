#pragma once

#include <cstddef>
#include <vector>

namespace audio {

// The music is one loop on a 16th-note grid: 40 bars of 16 steps at
// 137.9 beats a minute. A step is 4,797 samples at 44,100 Hz, so the loop is
// 640 x 4,797 = 3,070,080 samples (69.6 s), exactly 2,665 MP3 frames of 1,152
// samples: the encoder pads nothing inside the loop.
inline constexpr int kMusicRate = 44100;
inline constexpr int kStepsPerBar = 16;
inline constexpr int kLoopBars = 40;
inline constexpr int kLoopSteps = kStepsPerBar * kLoopBars;
inline constexpr std::size_t kStepFrames = 4797;
inline constexpr std::size_t kLoopFrames = kStepFrames * kLoopSteps;

enum class Instrument { Kick, Clap, Snare, ClosedHat, OpenHat, Crash, Bass, Pad, Arp, Lead };

// One note of the step sequencer. `note` is a MIDI note number (69 is the A
// at 440 Hz); drums ignore it.
struct NoteEvent {
    Instrument instrument;
    int step;    // start, 0 .. kLoopSteps - 1
    int length;  // in steps
    int note;
    double velocity;  // 0 .. 1
};

// The whole loop, every note of every part. Sections of 8 bars over the
// chords Am F C G (two bars each): groove, theme, breakdown with a build,
// theme an octave up, and an outro whose last bar fills back into the start.
std::vector<NoteEvent> ComposeLoop();

}  // namespace audio
