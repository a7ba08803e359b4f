#include <utility>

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

    // The frame's drawing is listed first; where it is what the back surface
    // holds already (a still menu), clearing and drawing it again would give
    // the same pixels. Texts written anywhere but onto the back surface are
    // not kept there, so those frames are written whole.
    DrawnFrame& frame = next_frame_;
    frame.Start(DXDraw.SurfaceGeneration());
    DXSpriteEngine.ListDrawing(frame.Pictures());
    if (text_output_ != &canvas_output_) frame.Forget();
    DrawTextLayer(frame);

    if (frame.SameAs(drawn_frame_)) {
        text_output_->Release();
        DXDraw.FlipUnchanged();
        return;
    }
    // A draw that stops half-way leaves a back surface no record describes.
    drawn_frame_.Forget();
    DXDraw.Fill(platform::clBlack);
    DXSpriteEngine.Draw(frame.Pictures(), DXDraw.Surface());
    frame.WriteTexts(*text_output_);
    text_output_->Release();
    DXDraw.Flip();
    std::swap(drawn_frame_, next_frame_);
}

}  // namespace zel
