#pragma once

#include "platform/input/dx_input.h"

namespace zel {

// Binds the game's keys and joystick to the input states, sets the joystick's
// ranges and dead zones, and builds its force-feedback effect "eff1".
void BindInput(platform::TDXInput& input);

}  // namespace zel
