#pragma once

#include <string>

#include "platform/core/colors.h"
#include "platform/display/text_canvas.h"
#include "platform/forms/control.h"

namespace platform {

// A one-line text on a form. It sizes itself to its caption; a transparent
// label paints only its letters, so what lies under it shows through. It
// still takes the mouse, so moving over it reaches no control beneath.
class TLabel : public TControl {
  public:
    explicit TLabel(TForm& owner);

    TFont Font;
    bool Transparent = true;
    TColor Color = clWhite;  // the background when not transparent

    const std::string& Caption() const { return caption_; }
    // Text is UTF-8; the label takes the size of the text and repaints.
    void SetCaption(const std::string& caption);
    // Takes the size of the caption in the current font.
    void AdjustSize();

    void Paint(SDL_Surface& target) override;

  private:
    std::string caption_;
    TCanvas canvas_;
};

}  // namespace platform
