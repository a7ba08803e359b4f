/*
 * Turns held physical keys into input states. The source says whether a scancode is held, each
 * held scancode is translated to its virtual-key code, and a state is added when any of its bound
 * codes is among the held ones.
 */
#include "platform/input/keyboard.h"

#include <bitset>

#include "platform/input/virtual_keys.h"

namespace platform {

KeyboardSource SdlKeyboardSource() {
    return [](SDL_Scancode scancode) {
        int count = 0;
        const Uint8* keys = SDL_GetKeyboardState(&count);
        return keys != nullptr && scancode < count && keys[scancode] != 0;
    };
}

TKeyboard::TKeyboard(KeyboardSource source) : source_(std::move(source)) {}

void TKeyboard::AddHeldStates(TDXInputStates& states) const {
    // Virtual-key codes are below 256; collect the held ones once, then test
    // the bindings against them.
    std::bitset<256> held;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        const auto scancode = static_cast<SDL_Scancode>(sc);
        const int key = VirtualKeyFromScancode(scancode);
        // Both Shift scancodes set bit 16, so a binding to Shift fires for either of them.
        if (key > 0 && key < 256 && source_(scancode)) held.set(static_cast<std::size_t>(key));
    }
    for (int state = 0; state < InputStateCount; ++state) {
        for (int key : Assigns[static_cast<std::size_t>(state)]) {
            if (key > 0 && key < 256 && held.test(static_cast<std::size_t>(key))) {
                states.Include(static_cast<TDXInputState>(state));
                // One held key is enough, so the state's remaining slots need no test.
                break;
            }
        }
    }
}

}  // namespace platform
