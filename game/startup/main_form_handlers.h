#pragma once

#include "game/main_form.h"

namespace zel {

// Connects the main form's handlers that the folders above the game's root
// define: its activation (the loading and the records test), the keys, and
// the two internal commands. The start-up routine runs it as it creates the
// form; the form's own creation connects the rest.
void ConnectMainFormHandlers(TMainForm& form);

}  // namespace zel
