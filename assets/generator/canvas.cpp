/*
 * Creates the ARGB32 surface and its context together and fails at once if either is unusable.
 * Pixels flushes pending drawing before handing out the raw memory.
 */
#include "assets/generator/canvas.h"

#include <stdexcept>

namespace zel_assets {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {
    // Cairo reports a failed create through the object's status rather than a null pointer, so
    // both are checked.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a drawing surface");
    }
}

const unsigned char* Canvas::Pixels() const {
    // Flushing makes sure drawing done through the context is in memory before it is read.
    cairo_surface_flush(surface_.get());
    return cairo_image_surface_get_data(surface_.get());
}

int Canvas::Stride() const {
    return cairo_image_surface_get_stride(surface_.get());
}

}  // namespace zel_assets
