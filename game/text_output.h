#pragma once

#include <string_view>

#include "platform/display/text_canvas.h"

namespace zel {

// Where the text layer writes its texts: the display's text canvas in the
// game, a recorder in the tests (which check texts, places, sizes and colours
// rather than pixels).
class TextOutput {
  public:
    virtual ~TextOutput() = default;
    // One text, top-left corner at (x, y), transparent background.
    virtual void TextOut(const platform::TFont& font, int x, int y, std::string_view text) = 0;
    // Ends drawing for this frame; called before the flip.
    virtual void Release() = 0;
};

}  // namespace zel
