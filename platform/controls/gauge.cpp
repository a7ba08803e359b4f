/*
 * Clamps the progress and repaints the bar's rectangle at once only when its filled width in
 * pixels changes.
 */
#include "platform/controls/gauge.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace platform {

void TGauge::SetProgress(int progress) {
    // With MaxValue below MinValue the range collapses and the progress is pinned to MinValue.
    progress = std::clamp(progress, MinValue, std::max(MinValue, MaxValue));
    if (progress == progress_) return;
    const int before = FilledWidth();
    progress_ = progress;
    if (FilledWidth() != before) Owner().RepaintArea(SDL_Rect{Left, Top, Width, Height});
}

int TGauge::FilledWidth() const {
    const long long range = MaxValue - MinValue;
    if (range <= 0) return 0;
    // Width 217, range 0..100, progress 50: 217 × 50 / 100 = 108 pixels, rounded down.
    return static_cast<int>(static_cast<long long>(Width) * (progress_ - MinValue) / range);
}

void TGauge::Paint(SDL_Surface& target) {
    SDL_Rect bar{Left, Top, Width, Height};
    SDL_FillRect(&target, &bar, MapColor(target, BackColor));
    SDL_Rect filled{Left, Top, FilledWidth(), Height};
    if (filled.w > 0) SDL_FillRect(&target, &filled, MapColor(target, ForeColor));
}

}  // namespace platform
