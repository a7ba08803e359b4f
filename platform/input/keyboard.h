#pragma once

#include <SDL.h>

#include <array>
#include <functional>

#include "platform/input/input_states.h"

namespace platform {

// Whether a physical key is held now. The default reads SDL's keyboard state;
// tests put their own in.
using KeyboardSource = std::function<bool(SDL_Scancode)>;

KeyboardSource SdlKeyboardSource();

// The keyboard side of the input states: up to three Windows virtual-key codes
// bound to each state (0 leaves a slot empty). Keys are recognised by their
// physical position, so the bindings hold whatever the keyboard layout or
// NumLock say, and either Shift key is Shift.
class TKeyboard {
  public:
    using KeyAssign = std::array<int, 3>;

    explicit TKeyboard(KeyboardSource source = SdlKeyboardSource());

    // Indexed by TDXInputState; all empty until the game binds its keys.
    std::array<KeyAssign, InputStateCount> Assigns{};

    // Adds to `states` every state one of whose keys is held.
    void AddHeldStates(TDXInputStates& states) const;

  private:
    KeyboardSource source_;
};

}  // namespace platform
