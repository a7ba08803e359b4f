#pragma once
// Files built into the game program: the sound effects ("snd", "Shoot",
// "Menu", "shoot1", "shoot2", RIFF WAVE), the credits picture "Au1" and the
// result dialog's banner "Banner" (JPEG), and the pictures of enemy kind 8
// and its shot, "bos1" to "bos3" and "pula7" (BMP).
#include <span>
#include <string_view>

// The bytes of the named file, the name matched without regard to case;
// an empty span for a name that is not built in.
std::span<const unsigned char> GameResource(std::string_view name);
