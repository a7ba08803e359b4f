/*
 * Holds the text as a vector of UTF-8 characters, one string each, so the caret, the selection and
 * MaxLength count characters and no multi-byte sequence is ever split. KeyPress and KeyDown act
 * only while focused, change the text through DeleteSelection and PlaceCaret, and end in Changed,
 * which repaints the whole form. Paint measures the text before the caret to place the caret or
 * the selection band.
 */
#include "platform/controls/edit.h"

#include <algorithm>

#include "platform/core/clip_rect.h"
#include "platform/core/utf8.h"
#include "platform/forms/form.h"
#include "platform/input/virtual_keys.h"

namespace platform {
namespace {

constexpr int kTextInset = 3;
constexpr TColor kBevel = 0x808080;
constexpr TColor kSelection = clNavy;

// Only a single byte below 32 or 127 counts; a multi-byte UTF-8 character never does, so tab,
// return and DEL typed as characters are refused.
bool IsControlCharacter(std::string_view character) {
    return character.size() == 1 &&
           (static_cast<unsigned char>(character[0]) < 32 || character[0] == 127);
}

}  // namespace

TEdit::TEdit(TForm& owner) : TControl(owner) {}

std::string TEdit::Text() const {
    return Characters(0, static_cast<int>(characters_.size()));
}

void TEdit::SetText(std::string_view text) {
    characters_ = SplitUtf8Characters(text);
    PlaceCaret(static_cast<int>(characters_.size()));
    Changed();
}

void TEdit::SetFocus() {
    focused_ = true;
    SelectAll();
}

void TEdit::KillFocus() {
    focused_ = false;
    Changed();
}

void TEdit::SelectAll() {
    sel_start_ = 0;
    sel_length_ = static_cast<int>(characters_.size());
    Changed();
}

void TEdit::PlaceCaret(int position) {
    // Clamping keeps Left at the start and Right at the end in place: Left from caret 0 asks for
    // -1 and gets 0.
    sel_start_ = std::clamp(position, 0, static_cast<int>(characters_.size()));
    sel_length_ = 0;
}

// With sel_length_ 0 nothing is erased, which KeyDown relies on for Backspace at the start and
// Delete at the end.
void TEdit::DeleteSelection() {
    const auto first = characters_.begin() + sel_start_;
    characters_.erase(first, first + sel_length_);
    sel_length_ = 0;
}

void TEdit::KeyPress(std::string& key) {
    if (!focused_ || key.empty() || IsControlCharacter(key)) return;
    if (AcceptsCharacter && !AcceptsCharacter(key)) return;
    // A selection is replaced even when the box is full.
    const int kept = static_cast<int>(characters_.size()) - sel_length_;
    // MaxLength 10 with 10 characters, 3 of them selected: kept is 7, so the key replaces the
    // three; with nothing selected kept is 10 and the key is dropped.
    if (MaxLength > 0 && kept >= MaxLength) return;
    DeleteSelection();
    characters_.insert(characters_.begin() + sel_start_, key);
    PlaceCaret(sel_start_ + 1);
    Changed();
}

void TEdit::KeyDown(std::uint16_t& key, TShiftState /*shift*/) {
    if (!focused_) return;
    const int caret = sel_start_;
    const int end = static_cast<int>(characters_.size());
    switch (key) {
        case vk::Back:
            // Without a selection Backspace selects the character before the caret so that
            // DeleteSelection takes it; at caret 0 the length stays 0.
            if (sel_length_ == 0 && caret > 0) {
                PlaceCaret(caret - 1);
                sel_length_ = 1;
            }
            DeleteSelection();
            break;
        case vk::Delete:
            if (sel_length_ == 0 && caret < end) sel_length_ = 1;
            DeleteSelection();
            break;
        case vk::Left:
            // With a selection, Left and Right collapse it to its start or its end instead of
            // moving one character.
            PlaceCaret(sel_length_ > 0 ? caret : caret - 1);
            break;
        case vk::Right:
            PlaceCaret(sel_length_ > 0 ? caret + sel_length_ : caret + 1);
            break;
        case vk::Home:
            PlaceCaret(0);
            break;
        case vk::End:
            PlaceCaret(end);
            break;
        default:
            return;
    }
    Changed();
}

void TEdit::Changed() {
    Owner().Repaint();
}

std::string TEdit::Characters(int from, int to) const {
    std::string part;
    for (int i = from; i < to; ++i) part += characters_[static_cast<std::size_t>(i)];
    return part;
}

void TEdit::Paint(SDL_Surface& target) {
    const SDL_Rect area{Left, Top, Width, Height};
    SDL_FillRect(&target, &area, MapColor(target, kBevel));
    const SDL_Rect inside{Left + 1, Top + 1, Width - 2, Height - 2};
    SDL_FillRect(&target, &inside, MapColor(target, Color));
    const ClipRect clip(target, inside);

    canvas_.Font = Font;
    canvas_.SetTarget(&target);
    // The height of an empty text is the line height, so the caret has a height even in an empty
    // box.
    const int line_height = canvas_.TextExtent("").y;
    const int x = Left + kTextInset;
    const int y = Top + (Height - line_height) / 2;
    // The pixel width of the text before sel_start_, where the caret or the selection band begins.
    const int before = canvas_.TextExtent(Characters(0, sel_start_)).x;
    canvas_.TextOut(x, y, Text());
    if (focused_ && sel_length_ > 0) {
        // The selection: its characters in white on the highlight colour.
        const std::string part = Characters(sel_start_, sel_start_ + sel_length_);
        const SDL_Rect band{x + before, y, canvas_.TextExtent(part).x, line_height};
        SDL_FillRect(&target, &band, MapColor(target, kSelection));
        // canvas_.Font is copied from Font at the start of each Paint, so this white does not
        // carry over to the next one.
        canvas_.Font.Color = clWhite;
        canvas_.TextOut(x + before, y, part);
    } else if (focused_) {
        const SDL_Rect caret{x + before, y, 1, line_height};
        SDL_FillRect(&target, &caret, MapColor(target, Font.Color));
    }
    canvas_.SetTarget(nullptr);
}

}  // namespace platform
