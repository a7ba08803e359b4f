/*
 * Records one frame's pictures and texts so the frame loop can tell whether a new frame matches
 * the one already on the back surface. Start clears the pictures but keeps the text slots for
 * TextOut to refill, and SameAs compares two records.
 */
#include "game/drawn_frame.h"

namespace zel {

// Only the font's size, colour and name are compared; no other field of the font makes two texts
// differ.
bool DrawnFrame::Text::operator==(const Text& other) const {
    return x == other.x && y == other.y && font.Size == other.font.Size &&
           font.Color == other.font.Color && font.Name == other.font.Name && text == other.text;
}

void DrawnFrame::Start(std::uint64_t surface_generation) {
    known_ = true;
    surface_generation_ = surface_generation;
    pictures_.clear();
    text_count_ = 0;
}

void DrawnFrame::TextOut(const platform::TFont& font, int x, int y, std::string_view text) {
    // Reuses the strings of earlier frames: a still menu allocates nothing.
    if (text_count_ == texts_.size()) texts_.emplace_back();
    Text& slot = texts_[text_count_++];
    slot.font = font;
    slot.x = x;
    slot.y = y;
    slot.text.assign(text);
}

void DrawnFrame::WriteTexts(TextOutput& out) const {
    for (std::size_t i = 0; i < text_count_; ++i)
        out.TextOut(texts_[i].font, texts_[i].x, texts_[i].y, texts_[i].text);
}

bool DrawnFrame::SameAs(const DrawnFrame& other) const {
    // A record that was never started, was forgotten, or belongs to another surface generation
    // matches nothing, so that frame is drawn in full.
    if (!known_ || !other.known_ || surface_generation_ != other.surface_generation_) return false;
    if (pictures_ != other.pictures_ || text_count_ != other.text_count_) return false;
    for (std::size_t i = 0; i < text_count_; ++i)
        if (!(texts_[i] == other.texts_[i])) return false;
    return true;
}

}  // namespace zel
