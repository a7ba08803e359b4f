/*
 * Stores the caption and the colour and repaints the whole form on each change; SetColor skips a
 * colour already set. Paint fills the control, draws a one-pixel black frame for sbsSingle, and
 * writes the caption from the top-left inside the frame, clipped to it.
 */
#include "platform/controls/static_text.h"

#include "platform/core/clip_rect.h"
#include "platform/forms/form.h"

namespace platform {

TStaticText::TStaticText(TForm& owner) : TControl(owner) {}

void TStaticText::SetCaption(const std::string& caption) {
    caption_ = caption;
    Owner().Repaint();
}

void TStaticText::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Owner().Repaint();
}

void TStaticText::Paint(SDL_Surface& target) {
    SDL_Rect area{Left, Top, Width, Height};
    SDL_FillRect(&target, &area, MapColor(target, color_));
    int inset = 0;
    if (BorderStyle == TStaticBorderStyle::sbsSingle) {
        const Uint32 frame = MapColor(target, clBlack);
        const SDL_Rect lines[] = {{Left, Top, Width, 1},
                                  {Left, Top + Height - 1, Width, 1},
                                  {Left, Top, 1, Height},
                                  {Left + Width - 1, Top, 1, Height}};
        for (const SDL_Rect& line : lines) SDL_FillRect(&target, &line, frame);
        inset = 1;
    }
    // The text stays inside the control, within its frame.
    const ClipRect clip(target, {Left + inset, Top + inset, Width - 2 * inset, Height - 2 * inset});
    canvas_.Font = Font;
    canvas_.SetTarget(&target);
    canvas_.TextOut(Left + inset, Top + inset, caption_);
    canvas_.SetTarget(nullptr);
}

}  // namespace platform
