/*
 * Holds the picture and blits it unscaled at the control's top-left, cut to Width × Height.
 */
#include "platform/controls/image_control.h"

#include "platform/forms/form.h"

namespace platform {

void TImage::SetPicture(SurfacePtr picture) {
    picture_ = std::move(picture);
    // Blend mode none copies the picture's pixels over the form without blending.
    if (picture_) SDL_SetSurfaceBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
    Owner().Repaint();
}

void TImage::Paint(SDL_Surface& target) {
    if (!picture_) return;
    SDL_Rect source{0, 0, Width, Height};
    SDL_Rect where{Left, Top, Width, Height};
    SDL_BlitSurface(picture_.get(), &source, &target, &where);
}

}  // namespace platform
