/*
 * Keeps one named picture with its collision mask and, once a display format is known, a display
 * surface converted into that format. SetPicture replaces the picture and the mask together. It
 * rebuilds the display surface only after BuildDisplaySurface has recorded a format.
 */
#include "platform/picture_collection_item.h"

#include "platform/picture_file.h"

#include <stdexcept>
#include <utility>

namespace platform {
TPictureCollectionItem::TPictureCollectionItem(std::string name, bool transparent, TColor transparent_color)
    : name_(std::move(name)), transparent_(transparent), transparent_color_(transparent_color) {}

void TPictureCollectionItem::LoadFromFile(std::string_view literal) { SetPicture(LoadPicture(literal)); }

void TPictureCollectionItem::SetPicture(SurfacePtr picture) {
    const TColor c = transparent_color_;
    // The key is packed red, green, blue from high byte to low: red 0x12, green 0x34, blue 0x56
    // give 0x123456. No picture gives an empty mask.
    TPixelMask mask = picture ? TPixelMask(*picture, std::uint32_t{RedOf(c)} << 16 | std::uint32_t{GreenOf(c)} << 8 | BlueOf(c))
                              : TPixelMask();
    picture_ = std::move(picture);
    mask_ = std::move(mask);
    display_.reset();
    if (display_format_ != SDL_PIXELFORMAT_UNKNOWN) BuildDisplaySurface(display_format_);
}

void TPictureCollectionItem::BuildDisplaySurface(std::uint32_t display_format) {
    // The format is stored before the early return, so a picture set later is still built for it.
    display_format_ = display_format;
    display_.reset();
    if (!picture_) return;
    SurfacePtr surface{SDL_ConvertSurfaceFormat(picture_.get(), display_format, 0)};
    // The item is left without a display surface, because display_ was reset above.
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (transparent_) {
        const TColor c = transparent_color_;
        SDL_SetColorKey(surface.get(), SDL_TRUE, MapColor(*surface, c));
        SDL_SetSurfaceRLE(surface.get(), 1);
    }
    display_ = std::move(surface);
}

}  // namespace platform
