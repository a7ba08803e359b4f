#pragma once

#include <cstdint>

#include "assets/audio/loop_buffer.h"
#include "assets/audio/music_score.h"

namespace audio {

// Where the instruments play into: the drums dry, the bass, pad and arpeggio
// into a bus that the kick pumps, and the lead into a bus that gets an echo.
struct MusicBuses {
    explicit MusicBuses(std::size_t frames) : drums(frames), pumped(frames), lead(frames) {}
    LoopBuffer drums;
    LoopBuffer pumped;
    LoopBuffer lead;
};

// Synthesises one note into its bus. `seed` fixes the noise of the note, so
// the same score always gives the same samples.
void RenderNote(const NoteEvent& note, std::uint32_t seed, MusicBuses& buses);

}  // namespace audio
