#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace platform {

// The part of UTF-8 `text` that can show when it is drawn in `font` with
// `room` pixels between its left end and the right edge of the surface:
// every NUL byte left out (it draws nothing), and nothing from the first
// character that starts at or past that edge. The work is bounded by the
// room, not by the length of the text (NUL bytes aside), so a text of any
// length is drawn as fast as one that fills a line.
std::string VisibleText(TTF_Font* font, std::string_view text, int room);

// `text` without its NUL bytes.
std::string WithoutNulBytes(std::string_view text);

}  // namespace platform
