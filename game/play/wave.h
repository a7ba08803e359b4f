#pragma once

#include "game/main_form.h"

namespace zel {

// Connects Button1's click to Button1Click, the level's wave.
void ConnectWaveCommand(TMainForm& form);

}  // namespace zel
