#pragma once

// platform/input: keyboard, virtual keys, joystick, force feedback and the
// input states read once a frame. Uses core.

#include <functional>
#include <memory>

#include "platform/input/input_states.h"
#include "platform/input/joystick.h"
#include "platform/input/keyboard.h"

namespace platform {

// Where the input component reads from. An empty member takes SDL's: the
// keyboard state, the first joystick, and the main window having the keyboard
// focus.
struct InputSources {
    KeyboardSource keyboard;
    std::unique_ptr<JoystickDevice> joystick;
    std::function<bool()> has_focus;
};

// The input component: keyboard and joystick bound to the 36 input states,
// refreshed once per frame by Update and only read in between.
class TDXInput {
  public:
    TDXInput();
    explicit TDXInput(InputSources sources);

    // While true, every state reads released and the joystick centred whenever
    // HasFocus says the main window lacks the keyboard focus.
    bool ActiveOnly = true;
    // The game may put its own test in; the default asks SDL whether one of
    // the program's windows has the keyboard focus.
    std::function<bool()> HasFocus;

    TKeyboard Keyboard;
    TJoystick Joystick;

    const TDXInputStates& InputStates() const { return states_; }

    // Reads the devices into InputStates and the joystick axes.
    void Update();

  private:
    TDXInputStates states_;
};

}  // namespace platform
