#pragma once
// An ARGB drawing surface of a fixed size with its Cairo context.
#include "assets/generator/cairo_handles.h"

namespace zel_assets {

class Canvas {
  public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Context() const { return context_.get(); }
    cairo_surface_t* Surface() const { return surface_.get(); }

    // Premultiplied ARGB32 pixels, native endian, row by row.
    const unsigned char* Pixels() const;
    int Stride() const;

  private:
    int width_;
    int height_;
    CairoSurfacePtr surface_;
    CairoContextPtr context_;
};

}  // namespace zel_assets
