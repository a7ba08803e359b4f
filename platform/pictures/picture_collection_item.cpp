/*
 * Prepares decoded pictures with their collision masks and gives each item a display surface in
 * the display's pixel format. SetPicture takes a prepared picture, remaking its mask if it was
 * made for another key. It then rebuilds the display surface when an earlier BuildDisplaySurface
 * has recorded a format. A display in the picture's own format draws the kept picture itself; any
 * other gets a copy owned by converted_. Every change of display surface goes through SetDisplay,
 * which gives it a fresh serial.
 */
#include "platform/pictures/picture_collection_item.h"

#include <atomic>
#include <stdexcept>
#include <utility>

#include "platform/pictures/picture_file.h"
#include "platform/pictures/pixel_conversion.h"

namespace platform {

PreparedPicture PreparePicture(DecodedPicture picture, TColor key) {
    PreparedPicture prepared{std::move(picture), TPixelMask(), key};
    // A null surface keeps the empty mask; the key is packed as 0xRRGGBB for the mask.
    if (prepared.picture.surface)
        prepared.mask = TPixelMask(
            *prepared.picture.surface,
            std::uint32_t{RedOf(key)} << 16 | std::uint32_t{GreenOf(key)} << 8 | BlueOf(key),
            prepared.picture.source_bits);
    return prepared;
}

TPictureCollectionItem::TPictureCollectionItem(std::string name, bool transparent,
                                               TColor transparent_color)
    : name_(std::move(name)), transparent_(transparent), transparent_color_(transparent_color) {}

void TPictureCollectionItem::LoadFromFile(std::string_view literal) {
    SetPicture(DecodePictureFile(literal));
}

void TPictureCollectionItem::SetPicture(PreparedPicture prepared) {
    // The mask depends on the key, so a picture prepared for another key colour is prepared again.
    if (prepared.key != transparent_color_)
        prepared = PreparePicture(std::move(prepared.picture), transparent_color_);
    // The display pointer is cleared before converted_ is freed, so it never points at a freed
    // surface.
    SetDisplay(nullptr);
    converted_.reset();
    picture_ = std::move(prepared.picture.surface);
    mask_ = std::move(prepared.mask);
    if (display_format_ != SDL_PIXELFORMAT_UNKNOWN) BuildDisplaySurface(display_format_);
}

void TPictureCollectionItem::SetDisplay(SDL_Surface* display) {
    // Shared by all items and atomic, because BuildDisplaySurfaces builds items on several threads
    // at once.
    static std::atomic<std::uint64_t> last_serial{0};
    display_ = display;
    display_serial_ = ++last_serial;
}

void TPictureCollectionItem::PrepareForDrawing(SDL_Surface& surface) const {
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (transparent_) {
        SDL_SetColorKey(&surface, SDL_TRUE, MapColor(surface, transparent_color_));
        SDL_SetSurfaceRLE(&surface, 1);
    }
}

void TPictureCollectionItem::BuildDisplaySurface(std::uint32_t display_format) {
    display_format_ = display_format;
    SetDisplay(nullptr);
    converted_.reset();
    if (!picture_) return;
    // The display surface is then the kept picture itself, with the key colour and RLE set on it.
    if (display_format == picture_->format->format) {
        PrepareForDrawing(*picture_);
        SetDisplay(picture_.get());
        return;
    }
    // The kept picture may be RLE-encoded by now; the conversion decodes it
    // back (the key pixels come back as the key colour).
    SurfacePtr surface;
    // A drawn-form picture bound for RGB565 goes through ConvertDrawnFormToRgb565 into a new
    // 16-bit surface; every other pair goes through SDL's conversion.
    if (display_format == SDL_PIXELFORMAT_RGB565 &&
        picture_->format->format == kDrawnPictureFormat) {
        surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, picture_->w, picture_->h, 16, display_format));
        if (surface) ConvertDrawnFormToRgb565(*picture_, *surface);
    } else {
        surface.reset(SDL_ConvertSurfaceFormat(picture_.get(), display_format, 0));
    }
    // The item is left without a display surface, because it was cleared above.
    if (!surface) throw std::runtime_error(SDL_GetError());
    PrepareForDrawing(*surface);
    converted_ = std::move(surface);
    SetDisplay(converted_.get());
}

}  // namespace platform
