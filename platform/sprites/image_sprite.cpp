/*
 * TImageSprite: it draws its picture centred in its bounds and can narrow collisions to the pixels
 * of both pictures' masks. ListDrawing adds one entry for the engine to draw, and TestCollision
 * refines the bounds test made by CheckCollisions.
 */
#include "platform/sprites/image_sprite.h"

namespace platform {

void TImageSprite::Advance(int) {}

SDL_Point TImageSprite::PictureOrigin() const {
    const SDL_Rect bounds = BoundsRect();
    // Integer centring: bounds 40 wide and a picture 32 wide give an offset of 4; a picture larger
    // than its bounds gets a negative offset.
    return {bounds.x + (Width - ImageItem->Width()) / 2,
            bounds.y + (Height - ImageItem->Height()) / 2};
}

bool TImageSprite::TestCollision(const TSprite& other) const {
    if (!PixelCollision) return true;
    const auto* image = dynamic_cast<const TImageSprite*>(&other);
    // Against a sprite that is not an image sprite, the overlap of the bounds alone decides.
    if (image == nullptr) return true;
    // A sprite showing nothing is a point, already found inside the other.
    if (!ShowsPicture() || !image->ShowsPicture()) return true;
    // Each mask is placed at the corner where its picture is drawn, so the test matches what is
    // shown on screen.
    return MasksOverlap(ImageItem->Mask(), PictureOrigin(), image->ImageItem->Mask(),
                        image->PictureOrigin());
}

void TImageSprite::ListDrawing(std::vector<TDrawnPicture>& drawn) const {
    if (!ShowsPicture()) return;
    SDL_Surface* picture = ImageItem->DisplaySurface();
    // An item without a display surface adds nothing to the list.
    if (picture == nullptr) return;
    const SDL_Point at = PictureOrigin();
    drawn.push_back({ImageItem->DisplaySerial(), at.x, at.y, picture});
}

}  // namespace platform
