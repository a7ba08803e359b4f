/*
 * Turns a 16-bit stereo track into MP3 bytes with LAME: OpenEncoder applies the settings, and
 * EncodeMp3 feeds the track in chunks, flushes, then writes the Info tag over the start of its
 * output. Every failure throws, and the unique_ptr closes the encoder on each way out.
 */
#include "assets/audio/mp3_encoder.h"

#include <lame.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace audio {
namespace {

// Lets unique_ptr call lame_close, also when a later step throws.
struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using LamePtr = std::unique_ptr<lame_global_flags, LameDeleter>;

LamePtr OpenEncoder(int rate, int kbps) {
    LamePtr lame(lame_init());
    if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_num_channels(lame.get(), 2);
    // Input and output rates are the same, so the encoder does no resampling.
    lame_set_in_samplerate(lame.get(), rate);
    lame_set_out_samplerate(lame.get(), rate);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 2);
    // Has the encoder reserve the first frame for the Info tag that is filled in at the end.
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("the MP3 encoder refused its settings");
    return lame;
}

void Check(int result, const char* step) {
    if (result < 0)
        throw std::runtime_error(std::string("MP3 encoding failed at ") + step + " (" +
                                 std::to_string(result) + ")");
}

}  // namespace

std::vector<unsigned char> EncodeMp3(const StereoTrack& track, int rate, int kbps) {
    LamePtr lame = OpenEncoder(rate, kbps);
    // 73,728 frames per call, a whole number of 1,152-sample frames.
    constexpr std::size_t kChunk = 1152 * 64;
    std::vector<unsigned char> out;
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    // Samples past the end of the shorter channel are dropped.
    const std::size_t frames = std::min(track.left.size(), track.right.size());
    for (std::size_t at = 0; at < frames; at += kChunk) {
        const auto n = static_cast<int>(std::min(kChunk, frames - at));
        const int written =
            lame_encode_buffer(lame.get(), track.left.data() + at, track.right.data() + at, n,
                               buffer.data(), static_cast<int>(buffer.size()));
        // Only a negative count is an error; a block that yields zero bytes is accepted.
        Check(written, "a block");
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed =
        lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    Check(flushed, "the end");
    out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);

    // The encoder left room for the tag in the first frame; fill it in now
    // that the frame count, delay and padding are known.
    const std::size_t tag_size = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    // The tag overwrites the first tag_size bytes, so output shorter than the tag can't hold it.
    if (tag_size == 0 || tag_size > out.size())
        throw std::runtime_error("the MP3 encoder gave no Info tag");
    std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(tag_size), out.begin());
    return out;
}

}  // namespace audio
