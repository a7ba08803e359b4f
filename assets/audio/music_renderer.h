#pragma once

#include <cstdint>
#include <vector>

namespace audio {

// The music loop as 16-bit stereo at 44,100 Hz, kLoopFrames long, whose last
// sample runs on into its first with no break: played end to start it never
// clicks.
struct StereoTrack {
    std::vector<std::int16_t> left;
    std::vector<std::int16_t> right;
};

StereoTrack RenderMusicLoop();

}  // namespace audio
