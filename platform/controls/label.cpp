/*
 * Sizes the label to its caption, on SetCaption and again at each Paint, and draws it over a
 * filled background only when not transparent.
 */
#include "platform/controls/label.h"

#include "platform/forms/form.h"

namespace platform {

TLabel::TLabel(TForm& owner) : TControl(owner) {}

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    AdjustSize();
    Owner().Repaint();
}

void TLabel::AdjustSize() {
    canvas_.Font = Font;
    const SDL_Point extent = canvas_.TextExtent(caption_);
    Width = extent.x;
    Height = extent.y;
}

void TLabel::Paint(SDL_Surface& target) {
    // Sizing here again picks up a Font changed since SetCaption.
    AdjustSize();
    if (!Transparent) {
        SDL_Rect area{Left, Top, Width, Height};
        SDL_FillRect(&target, &area, MapColor(target, Color));
    }
    canvas_.SetTarget(&target);
    canvas_.TextOut(Left, Top, caption_);
    canvas_.SetTarget(nullptr);
}

}  // namespace platform
