#pragma once

#include "game/main_form.h"

namespace zel {

// Connects the form's key-down and key-press to FormKeyDown and
// FormKeyPress, the game-state machine and the weapon and cheat keys.
void ConnectGameKeys(TMainForm& form);

}  // namespace zel
