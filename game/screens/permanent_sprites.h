#pragma once

#include "game/main_form.h"

namespace zel {

// Connects Button2's click to Button2Click, which creates the stars, the
// screen panels and the player.
void ConnectPermanentSprites(TMainForm& form);

}  // namespace zel
