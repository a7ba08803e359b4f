#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/colors.h"
#include "platform/core/sdl_handles.h"
#include "platform/pictures/decoded_picture.h"
#include "platform/pictures/pixel_mask.h"

namespace platform {

// A decoded picture with its collision mask for a key colour, made ahead of
// its item (on another thread) so that setting it costs nothing more.
struct PreparedPicture {
    DecodedPicture picture;
    TPixelMask mask;
    TColor key = 0;
};
PreparedPicture PreparePicture(DecodedPicture picture, TColor key);

// One named picture of the image list. The picture is held once, in the
// drawn form, for the whole run, with a bit mask of its non-key pixels for
// the collision tests. Where the display draws in that form the picture is
// itself the display surface; a display of another format (16-bit full
// screen) gets a converted copy, made again from the kept picture at every
// initialisation.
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
    // Sets an already decoded picture (from a file or carried in the program).
    void SetPicture(DecodedPicture picture) {
        SetPicture(PreparePicture(std::move(picture), transparent_color_));
    }
    // The same with its mask made ahead; one made for another key colour is
    // made again.
    void SetPicture(PreparedPicture prepared);
    // The same for a picture of any format, whose own depth counts as the
    // depth of its source.
    void SetPicture(SurfacePtr picture) { SetPicture(InDrawnForm(std::move(picture))); }

    bool HasPicture() const { return picture_ != nullptr; }
    // 0 x 0 for an item that holds no picture.
    int Width() const { return picture_ ? picture_->w : 0; }
    int Height() const { return picture_ ? picture_->h : 0; }
    const TPixelMask& Mask() const { return mask_; }

    // The surface the sprites draw: alpha-less in the display's format, the
    // key colour set and RLE-encoded when transparent. nullptr without a
    // picture or before the display has initialised.
    SDL_Surface* DisplaySurface() const { return display_; }
    void BuildDisplaySurface(std::uint32_t display_format);
    // Changes whenever the display surface is set anew, and is never used
    // twice in a run, by any item: a frame that shows the same serials at the
    // same places shows the same pixels, even where a freed surface's memory
    // was given to a new one.
    std::uint64_t DisplaySerial() const { return display_serial_; }

  private:
    void PrepareForDrawing(SDL_Surface& surface) const;

    std::string name_;
    bool transparent_;
    TColor transparent_color_;
    SurfacePtr picture_;
    TPixelMask mask_;
    SurfacePtr converted_;  // the display surface where the display is not in the drawn form
    void SetDisplay(SDL_Surface* display);

    SDL_Surface* display_ = nullptr;
    std::uint64_t display_serial_ = 0;
    std::uint32_t display_format_ = SDL_PIXELFORMAT_UNKNOWN;
};

}  // namespace platform
