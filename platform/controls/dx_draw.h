#pragma once

// platform/controls: the controls that sit on a form (label, edit box, static
// text, gauge, picture) and the display TDXDraw. Uses forms, display, input
// and core.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/colors.h"
#include "platform/core/sdl_handles.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/text_canvas.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace platform {

class TForm;

enum TDXDrawOption { doFullScreen, doFlip, doSelectDriver };

// The display of the game's main form: an 800 x 600 back surface that the
// sprite engine and the text canvas draw on, shown at each Flip.
//
// Window: the picture is copied unscaled to the top-left corner of the form's
// 803 x 572 client area and clipped to it. Full screen: the desktop is taken
// in its own mode (a desktop is never switched to another video mode) and
// the picture is scaled to fit with its aspect kept and black bars; at
// BitCount 16 the back surface is RGB565, so the picture has 16-bit colour.
//
// A frame that its caller knows to be unchanged is not presented again: a
// still menu costs next to nothing, and every frame still takes its period.
// Whenever the window needs its picture (exposed, shown, restored, resized)
// the last frame is presented again at once, also while no frame runs.
class TDXDraw : public TControl {
  public:
    static constexpr int kSurfaceWidth = 800;
    static constexpr int kSurfaceHeight = 600;

    explicit TDXDraw(TForm& owner, Clock& clock = SystemClock());
    ~TDXDraw() override;

    std::set<TDXDrawOption> Options{doFlip, doSelectDriver};
    int BitCount() const { return bit_count_; }
    // 8, 16, 24 or 32; anything else raises EDirectDrawError.
    void SetBitCount(int bits);

    // Finalises first when initialised already. Runs the surface builders,
    // then OnInitialize. Where full screen cannot be had it raises
    // EDXDrawError and stays finalised.
    void Initialize();
    void Finalize();
    bool Initialized() const { return initialized_; }
    // Whether a frame can be drawn now.
    bool CanDraw() const { return initialized_ && !changing_; }

    // The back surface, in the display's pixel format; null while finalised.
    SDL_Surface* Surface() const { return surface_.get(); }
    void Fill(TColor color);
    // The text canvas over the back surface.
    TCanvas& Canvas();
    // Shows the back surface: presents it with vsync; then, where the
    // present did not wait for the display, waits out the rest of its
    // refresh period.
    void Flip();
    // The same for a frame that left the back surface as the last Flip found
    // it: it is presented only where nothing was since the surfaces were
    // made, and takes its period all the same.
    void FlipUnchanged();
    // Changes whenever the back surface and the display surfaces are made
    // anew, so a frame drawn before holds nothing of what is there now.
    std::uint64_t SurfaceGeneration() const { return surface_generation_; }
    // The window needs its picture again (exposed, shown, restored,
    // resized): presents the last frame again at once, without running a
    // frame, so the window is whole while the frames are stopped (a modal
    // dialog up). Before the first frame on new surfaces there is nothing to
    // show yet; that frame's Flip presents.
    void RepaintNeeded();
    // How many pictures were presented (by Flips and by repaints), and how
    // many unchanged frames were not presented.
    std::uint64_t Presents() const { return presents_; }
    std::uint64_t SkippedPresents() const { return skipped_presents_; }

    // Builders of display surfaces (the image list's), run at each
    // initialisation with the display's pixel format, before OnInitialize.
    using SurfaceBuilder = std::function<void(const SDL_PixelFormat&)>;
    void AddSurfaceBuilder(SurfaceBuilder builder) { builders_.push_back(std::move(builder)); }

    // The pointer is hidden over the display (crNone) or shown.
    void SetCursorHidden(bool hidden);

    TNotifyEvent OnInitialize;
    TNotifyEvent OnFinalize;
    // The display is no tab stop and never takes the keyboard focus, so the
    // event loop gives every key to its form and never runs these; a form
    // connects them only to hand on to its own handling a key that would
    // reach the display.
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    bool FullScreen() const { return full_screen_; }
    const FramePacer& Pacer() const { return pacer_; }

  private:
    void CreateRenderer();
    void Present();
    void ShowPresentedFrame();
    void FinishFrame(bool present);
    void EnterFullScreen();
    void CreateSurfaces();
    Uint32 SurfaceFormat() const;

    FramePacer pacer_;
    int bit_count_ = 32;
    bool initialized_ = false;
    bool changing_ = false;
    bool full_screen_ = false;
    RendererPtr renderer_;
    TexturePtr texture_;
    SurfacePtr surface_;
    // The texture holds the last frame presented on the current surfaces.
    bool frame_presented_ = false;
    std::uint64_t surface_generation_ = 0;
    std::uint64_t presents_ = 0;
    std::uint64_t skipped_presents_ = 0;
    TCanvas canvas_;
    std::vector<SurfaceBuilder> builders_;
};

}  // namespace platform
