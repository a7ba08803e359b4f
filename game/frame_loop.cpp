#include "game/main_form.h"

#include "platform/core/colors.h"

namespace zel {

void TMainForm::DXTimerTimer(platform::TObject*, int LagCount) {
    // While the display is not ready (or its surfaces are lost) nothing of
    // the frame runs, not even the input refresh.
    if (!DXDraw.CanDraw()) return;

    DXInput.Update();
    DXSpriteEngine.Move(LagCount);
    DXSpriteEngine.Dead();

    DXDraw.Fill(platform::clBlack);
    DXSpriteEngine.Draw(DXDraw.Surface());
    DrawTextLayer();

    text_output_->Release();
    DXDraw.Flip();
}

}  // namespace zel
