/*
 * Builds the input component from injectable sources, falling back to SDL's for any left empty,
 * and refreshes the held input states on each Update.
 */
#include "platform/input/dx_input.h"

#include "platform/input/sdl_joystick_device.h"

namespace platform {
namespace {

std::function<bool()> SdlHasFocus() {
    return [] { return SDL_GetKeyboardFocus() != nullptr; };
}

}  // namespace

TDXInput::TDXInput() : TDXInput(InputSources{}) {}

TDXInput::TDXInput(InputSources sources)
    : HasFocus(sources.has_focus ? std::move(sources.has_focus) : SdlHasFocus()),
      Keyboard(sources.keyboard ? std::move(sources.keyboard) : SdlKeyboardSource()),
      Joystick(sources.joystick ? std::move(sources.joystick)
                                : std::make_unique<SdlJoystickDevice>()) {}

void TDXInput::Update() {
    states_.Clear();
    // An empty HasFocus, or ActiveOnly turned off, counts as focused.
    const bool active = !ActiveOnly || !HasFocus || HasFocus();
    // The joystick updates even when inactive, so its axes drop to centre; the states were cleared
    // above, so an unfocused frame reads all released.
    Joystick.Update(active);
    if (!active) return;
    Keyboard.AddHeldStates(states_);
    Joystick.AddHeldStates(states_);
}

}  // namespace platform
