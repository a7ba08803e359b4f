#pragma once

#include "platform/pictures/picture_collection_item.h"
#include "platform/sprites/sprite.h"

namespace platform {

// A sprite that shows one picture of the image list, centred in its bounds.
class TImageSprite : public TSprite {
  public:
    // The picture shown; nullptr or an item without a picture shows nothing.
    const TPictureCollectionItem* ImageItem = nullptr;
    // Off: every overlap of the bounds collides. On, against another image
    // sprite: only where both drawn pictures have a non-key pixel.
    bool PixelCollision = false;

    // The animation step; no animation is set, so nothing changes.
    void Advance(int MoveCount) override;
    // Top-left corner of the picture as drawn: centred in the bounds.
    SDL_Point PictureOrigin() const;

  protected:
    // A sprite showing no picture collides as one point.
    bool ShowsNoPicture() const override { return !ShowsPicture(); }
    bool TestCollision(const TSprite& other) const override;
    void ListDrawing(std::vector<TDrawnPicture>& drawn) const override;

  private:
    bool ShowsPicture() const { return ImageItem != nullptr && ImageItem->HasPicture(); }
};

}  // namespace platform
