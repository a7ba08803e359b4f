/*
 * Translates SDL scancodes into Windows virtual-key codes, the codes the game binds keys in.
 * VirtualKeyFromScancode is the one table. VirtualKeyOfKeyPress puts the keypad's NumLock-off
 * meanings in front of it for key presses, and ScancodesForVirtualKey inverts it by scanning every
 * scancode.
 */
#include "platform/input/virtual_keys.h"

namespace platform {

int VirtualKeyFromScancode(SDL_Scancode sc) {
    // These ranges rely on SDL numbering A to Z, 1 to 9, keypad 1 to 9 and F1 to F12
    // consecutively. Letters give their upper-case character, so W is 'A' + 22 = 87.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    // SDL places 0 after 9, so it needs its own case outside the digit range.
    if (sc == SDL_SCANCODE_0) return '0';
    // Keypad 1 is Numpad0 + 1 = 97, so keypad 8 is 97 + 7 = 104.
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return vk::Numpad0 + 1 + (sc - SDL_SCANCODE_KP_1);
    // F12 is F1 + 11 = 123.
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return vk::F1 + (sc - SDL_SCANCODE_F1);
    switch (sc) {
        case SDL_SCANCODE_KP_0:
            return vk::Numpad0;
        case SDL_SCANCODE_KP_MULTIPLY:
            return vk::Multiply;
        case SDL_SCANCODE_KP_PLUS:
            return vk::Add;
        case SDL_SCANCODE_KP_MINUS:
            return vk::Subtract;
        case SDL_SCANCODE_KP_PERIOD:
            return vk::Decimal;
        case SDL_SCANCODE_KP_DIVIDE:
            return vk::Divide;
        // Both Enter keys give one code, so a single binding serves either.
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_RETURN:
            return vk::Return;
        case SDL_SCANCODE_BACKSPACE:
            return vk::Back;
        case SDL_SCANCODE_TAB:
            return vk::Tab;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return vk::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL:
            return vk::Control;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT:
            return vk::Menu;
        case SDL_SCANCODE_PAUSE:
            return vk::Pause;
        case SDL_SCANCODE_CAPSLOCK:
            return vk::Capital;
        case SDL_SCANCODE_ESCAPE:
            return vk::Escape;
        case SDL_SCANCODE_SPACE:
            return vk::Space;
        case SDL_SCANCODE_PAGEUP:
            return vk::Prior;
        case SDL_SCANCODE_PAGEDOWN:
            return vk::Next;
        case SDL_SCANCODE_END:
            return vk::End;
        case SDL_SCANCODE_HOME:
            return vk::Home;
        case SDL_SCANCODE_LEFT:
            return vk::Left;
        case SDL_SCANCODE_UP:
            return vk::Up;
        case SDL_SCANCODE_RIGHT:
            return vk::Right;
        case SDL_SCANCODE_DOWN:
            return vk::Down;
        case SDL_SCANCODE_INSERT:
            return vk::Insert;
        case SDL_SCANCODE_DELETE:
            return vk::Delete;
        // The codes from here to the end of the switch have no named constant in vk and are
        // written as numbers.
        case SDL_SCANCODE_LGUI:
            return 91;
        case SDL_SCANCODE_RGUI:
            return 92;
        case SDL_SCANCODE_APPLICATION:
            return 93;
        case SDL_SCANCODE_SEMICOLON:
            return 186;
        case SDL_SCANCODE_EQUALS:
            return 187;
        case SDL_SCANCODE_COMMA:
            return 188;
        case SDL_SCANCODE_MINUS:
            return 189;
        case SDL_SCANCODE_PERIOD:
            return 190;
        case SDL_SCANCODE_SLASH:
            return 191;
        case SDL_SCANCODE_GRAVE:
            return 192;
        case SDL_SCANCODE_LEFTBRACKET:
            return 219;
        case SDL_SCANCODE_BACKSLASH:
            return 220;
        case SDL_SCANCODE_RIGHTBRACKET:
            return 221;
        case SDL_SCANCODE_APOSTROPHE:
            return 222;
        // Any other scancode, SDL_SCANCODE_UNKNOWN included, gives 0, which the callers treat as
        // no key.
        default:
            return 0;
    }
}

namespace {

// What a keypad key is without NumLock, or 0 for a key NumLock does not change.
int KeypadKeyWithoutNumLock(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_KP_8:
            return vk::Up;
        case SDL_SCANCODE_KP_2:
            return vk::Down;
        case SDL_SCANCODE_KP_4:
            return vk::Left;
        case SDL_SCANCODE_KP_6:
            return vk::Right;
        case SDL_SCANCODE_KP_7:
            return vk::Home;
        case SDL_SCANCODE_KP_1:
            return vk::End;
        case SDL_SCANCODE_KP_9:
            return vk::Prior;
        case SDL_SCANCODE_KP_3:
            return vk::Next;
        case SDL_SCANCODE_KP_0:
            return vk::Insert;
        case SDL_SCANCODE_KP_PERIOD:
            return vk::Delete;
        case SDL_SCANCODE_KP_5:
            return vk::Clear;
        default:
            return 0;
    }
}

}  // namespace

int VirtualKeyOfKeyPress(SDL_Scancode scancode, Uint16 modifiers) {
    // The keypad remapping is tried only without NumLock. With NumLock on, or for a key the
    // remapping leaves alone (it returns 0), the layout-independent code stands. For example,
    // keypad 8 gives vk::Up (38) with NumLock off and 104 with it on.
    if ((modifiers & KMOD_NUM) == 0)
        if (const int key = KeypadKeyWithoutNumLock(scancode)) return key;
    return VirtualKeyFromScancode(scancode);
}

std::vector<SDL_Scancode> ScancodesForVirtualKey(int virtual_key) {
    std::vector<SDL_Scancode> result;
    // Every unmapped scancode gives 0, so 0 is answered with an empty list instead of all of them.
    if (virtual_key == 0) return result;
    // Scans every scancode in ascending order, so the results come out in scancode order.
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        if (VirtualKeyFromScancode(static_cast<SDL_Scancode>(sc)) == virtual_key)
            result.push_back(static_cast<SDL_Scancode>(sc));
    }
    return result;
}

}  // namespace platform
