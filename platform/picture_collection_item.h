#pragma once

#include "platform/colors.h"
#include "platform/pixel_mask.h"
#include "platform/sdl_handles.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// One named picture of the image list. The decoded picture is kept for the
// whole run; the display surface is made from it in the display's pixel
// format whenever the display initialises (and at once for a picture set
// after that), and the collision mask whenever the picture is set.
class TPictureCollectionItem {
public:
    TPictureCollectionItem(std::string name, bool transparent, TColor transparent_color);

    const std::string& Name() const { return name_; }
    // Transparent items are drawn without their key colour; opaque ones whole.
    bool Transparent() const { return transparent_; }
    TColor TransparentColor() const { return transparent_color_; }

    // Loads the picture from a file by the game's path literal (LoadPicture).
    // On any error the item keeps the picture it had.
    void LoadFromFile(std::string_view literal);
    // Sets an already decoded picture, for pictures carried in the program.
    void SetPicture(SurfacePtr picture);

    bool HasPicture() const { return picture_ != nullptr; }
    // The decoded picture, or nullptr for an item that holds none.
    const SDL_Surface* Picture() const { return picture_.get(); }
    // 0 x 0 for an item that holds no picture.
    int Width() const { return picture_ ? picture_->w : 0; }
    int Height() const { return picture_ ? picture_->h : 0; }
    const TPixelMask& Mask() const { return mask_; }

    // The surface the sprites draw: alpha-less in the display's format, the
    // key colour set and RLE-encoded when transparent. nullptr without a
    // picture or before the display has initialised.
    SDL_Surface* DisplaySurface() const { return display_.get(); }
    void BuildDisplaySurface(std::uint32_t display_format);

private:
    std::string name_;
    bool transparent_;
    TColor transparent_color_;
    SurfacePtr picture_;
    TPixelMask mask_;
    SurfacePtr display_;
    std::uint32_t display_format_ = SDL_PIXELFORMAT_UNKNOWN;
};

}  // namespace platform
