#pragma once

#include <string>

#include "platform/core/colors.h"
#include "platform/display/text_canvas.h"
#include "platform/forms/control.h"

namespace platform {

enum class TStaticBorderStyle { sbsNone, sbsSingle };

// A fixed-size text on a background of its own colour, with an optional
// single-line frame. It takes no keyboard focus; a click runs OnClick.
class TStaticText : public TControl {
  public:
    explicit TStaticText(TForm& owner);

    TFont Font;
    TStaticBorderStyle BorderStyle = TStaticBorderStyle::sbsNone;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TColor Color() const { return color_; }
    // Repaints at once when the colour changes.
    void SetColor(TColor color);

    void Paint(SDL_Surface& target) override;

  private:
    std::string caption_;
    TColor color_ = clWhite;
    TCanvas canvas_;
};

}  // namespace platform
