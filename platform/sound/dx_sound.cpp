/*
 * Holds the shared audio device for as long as the sound effects exist.
 */
#include "platform/sound/dx_sound.h"

namespace platform {

TDXSound::TDXSound() : device_(AudioDevice::Acquire()) {}

}  // namespace platform
