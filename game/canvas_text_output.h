#pragma once

#include "game/text_output.h"
#include "platform/controls/dx_draw.h"

namespace zel {

// The text layer's output onto the display's back surface.
class CanvasTextOutput : public TextOutput {
  public:
    explicit CanvasTextOutput(platform::TDXDraw& draw) : draw_(draw) {}

    void TextOut(const platform::TFont& font, int x, int y, std::string_view text) override;
    void Release() override;

  private:
    platform::TDXDraw& draw_;
};

}  // namespace zel
