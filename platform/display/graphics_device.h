#pragma once

namespace platform {

// Whether the machine has a graphics device that OpenGL can draw with: a
// DRM device node or NVIDIA's own. Without one, OpenGL is Mesa's software
// rasteriser, which takes well over a tenth of a second to start, some
// ninety megabytes, and several milliseconds of a core at every present, to
// do what SDL's own software renderer does for a picture that is drawn in
// memory anyway.
bool HasGraphicsDevice();

}  // namespace platform
