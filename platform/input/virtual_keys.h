#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// Windows virtual-key codes, the key codes the game's handlers and keyboard
// bindings are written in.
namespace vk {
constexpr int Back = 8, Tab = 9, Clear = 12, Return = 13, Shift = 16, Control = 17, Menu = 18,
              Pause = 19, Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35,
              Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111,
              F1 = 112;
}  // namespace vk

// The virtual-key code of a physical key, or 0 for a key without one. Taken
// from the scancode, so a key gives the same code whatever the keyboard layout
// (a Russian layout included); keypad keys give their keypad codes whatever
// NumLock says (keypad 8 is 104), keypad Enter is Enter (13), and either Shift
// key is Shift (16). The keyboard's input states are bound by these codes.
int VirtualKeyFromScancode(SDL_Scancode scancode);

// The virtual-key code a key press reports to the key handlers: the key's own
// code, except that with NumLock off (no KMOD_NUM in `modifiers`) the keypad's
// digit and point keys are the keys printed on them: 8, 2, 4, 6 the arrows,
// 7, 1, 9, 3 Home, End, PgUp, PgDn, 0 Insert, the point Delete and 5 Clear.
int VirtualKeyOfKeyPress(SDL_Scancode scancode, Uint16 modifiers);

// Every scancode whose virtual-key code is `virtual_key` (both Shift keys for
// Shift, for example).
std::vector<SDL_Scancode> ScancodesForVirtualKey(int virtual_key);

}  // namespace platform
