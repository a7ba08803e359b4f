#pragma once

#include <SDL.h>

namespace platform {

// Copies a picture in the drawn form (kDrawnPictureFormat) into an RGB565
// surface of the same size, keeping the top bits of each channel, as SDL's
// own conversion does, several times faster: a 16-bit full screen converts
// every picture of the image list when the display initialises.
void ConvertDrawnFormToRgb565(SDL_Surface& from, SDL_Surface& to);

}  // namespace platform
