#pragma once

#include "platform/core/sdl_handles.h"
#include "platform/forms/control.h"

namespace platform {

// A picture control: shows its picture unscaled from its top-left corner,
// clipped to the control.
class TImage : public TControl {
  public:
    using TControl::TControl;

    void SetPicture(SurfacePtr picture);
    SDL_Surface* Picture() const { return picture_.get(); }
    void Paint(SDL_Surface& target) override;

  private:
    SurfacePtr picture_;
};

}  // namespace platform
