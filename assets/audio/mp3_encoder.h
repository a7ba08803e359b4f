#pragma once

#include <vector>

#include "assets/audio/music_renderer.h"

namespace audio {

// Encodes the track as constant-bit-rate joint-stereo MP3 with a LAME "Info"
// tag in its first frame. The tag records the encoder's delay and padding,
// so a gapless decoder gives back exactly the samples put in, and a loop
// played end to start has no gap at its seam. No ID3 tags.
// Throws std::runtime_error when the encoder refuses the settings or fails.
std::vector<unsigned char> EncodeMp3(const StereoTrack& track, int rate, int kbps);

}  // namespace audio
