#pragma once

#include "platform/core/colors.h"
#include "platform/forms/control.h"

namespace platform {

// A horizontal progress bar: the whole bar in BackColor, its left part, in
// proportion to Progress, in ForeColor. A Progress outside MinValue..MaxValue
// is clamped, and the bar is repainted on its form at once whenever the
// filled part changes, so it moves while a long handler holds the event loop.
class TGauge : public TControl {
  public:
    using TControl::TControl;

    TColor BackColor = clBlack;
    TColor ForeColor = clRed;
    TColor Color = clNavy;  // the control's own colour: the bar covers it whole
    int MinValue = 0;
    int MaxValue = 100;

    int Progress() const { return progress_; }
    void SetProgress(int progress);
    // The filled width in pixels.
    int FilledWidth() const;
    void Paint(SDL_Surface& target) override;

  private:
    int progress_ = 0;
};

}  // namespace platform
