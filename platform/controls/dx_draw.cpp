#include "platform/controls/dx_draw.h"

#include <stdexcept>

#include "platform/display/display_errors.h"
#include "platform/display/graphics_device.h"
#include "platform/display/window_background.h"
#include "platform/display/window_manager.h"
#include "platform/forms/form.h"

namespace platform {

TDXDraw::TDXDraw(TForm& owner, Clock& clock) : TControl(owner), pacer_(clock) {
    AlignToClient();
    owner.SetPaintedByDisplay(true, [this] { RepaintNeeded(); });
    // Black from the moment the window is mapped, until a frame is presented.
    ShowBlackUntilDrawn(owner.Window());
}

TDXDraw::~TDXDraw() {
    // Releases the surfaces without running the game's handler: the form it
    // would reach is being destroyed.
    OnFinalize = nullptr;
    Owner().SetPaintedByDisplay(true);
    Finalize();
}

void TDXDraw::SetBitCount(int bits) {
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw EDirectDrawError("It should be either of 8 or 16 or 24 or 32");
    bit_count_ = bits;
}

Uint32 TDXDraw::SurfaceFormat() const {
    // A window shows at the desktop's depth; only full screen has 16-bit colour.
    return full_screen_ && bit_count_ == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
}

void TDXDraw::EnterFullScreen() {
    // No palette modes: 8 bits cannot be shown on a true-colour desktop.
    if (bit_count_ == 8) throw EDXDrawError(kSurfaceWidth, kSurfaceHeight, bit_count_);
    // The window may stand anywhere (off screen while the game loads): put it
    // over the primary display first, so the full screen is taken there, and
    // covers it even where no window manager does that for us.
    SDL_Window* window = Owner().Window();
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) == 0) {
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
    }
    // Without a window manager the window covering the screen is the full
    // screen already, and nobody would answer the request.
    if (WindowManagerRunning(window)) {
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            throw EDXDrawError(kSurfaceWidth, kSurfaceHeight, bit_count_);
    }
    // Let the renderer see the window's new size before it scales to it.
    SDL_PumpEvents();
    full_screen_ = true;
    SDL_RenderSetLogicalSize(renderer_.get(), kSurfaceWidth, kSurfaceHeight);
}

void TDXDraw::CreateRenderer() {
    SDL_Window* window = Owner().Window();
    // The picture is drawn in memory; a graphics device only shows it (and
    // scales it in full screen). Without one, SDL's software renderer does
    // that at a fraction of the cost of software OpenGL.
    if (HasGraphicsDevice())
        renderer_.reset(
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_)
        throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    // A renderer may have had SDL recreate the window, which then stands
    // where the first one was created, without a background again.
    Owner().RestorePlacement();
    ShowBlackUntilDrawn(window);
}

void TDXDraw::CreateSurfaces() {
    // The texture is in the desktop's format whatever the back surface's, so
    // a 16-bit picture is scaled by the fast path of any renderer.
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, kSurfaceWidth, kSurfaceHeight));
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(
        0, kSurfaceWidth, kSurfaceHeight, SDL_BITSPERPIXEL(SurfaceFormat()), SurfaceFormat()));
    if (!texture_ || !surface_)
        throw std::runtime_error(std::string("Cannot create the display: ") + SDL_GetError());
    SDL_FillRect(surface_.get(), nullptr, 0);
    frame_presented_ = false;
    ++surface_generation_;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(Owner().Window());
    pacer_.SetRefreshRate(
        SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 ? mode.refresh_rate : 0);
    pacer_.Reset();
}

void TDXDraw::Initialize() {
    if (initialized_) Finalize();
    changing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{changing_};
    try {
        CreateRenderer();
        if (Options.count(doFullScreen)) EnterFullScreen();
        CreateSurfaces();
        canvas_.SetTarget(surface_.get());
    } catch (...) {
        Finalize();
        throw;
    }
    initialized_ = true;
    changing_ = false;
    for (const auto& builder : builders_) builder(*surface_->format);
    Fire(OnInitialize, this);
}

void TDXDraw::Finalize() {
    const bool was_initialized = initialized_;
    initialized_ = false;
    canvas_.SetTarget(nullptr);
    texture_.reset();
    renderer_.reset();
    surface_.reset();
    if (full_screen_) {
        SDL_SetWindowFullscreen(Owner().Window(), 0);
        SDL_SetWindowSize(Owner().Window(), Owner().ClientWidth(), Owner().ClientHeight());
        full_screen_ = false;
    }
    if (was_initialized) Fire(OnFinalize, this);
}

void TDXDraw::Fill(TColor color) {
    if (surface_) SDL_FillRect(surface_.get(), nullptr, MapColor(*surface_, color));
}

TCanvas& TDXDraw::Canvas() {
    return canvas_;
}

void TDXDraw::Flip() {
    if (CanDraw()) FinishFrame(true);
}

void TDXDraw::FlipUnchanged() {
    if (CanDraw()) FinishFrame(!frame_presented_);
}

void TDXDraw::FinishFrame(bool present) {
    canvas_.Release();
    if (present)
        Present();
    else
        ++skipped_presents_;
    pacer_.FramePresented();
}

void TDXDraw::RepaintNeeded() {
    // The texture, not the back surface, is shown again: a frame under way,
    // or one that an error stopped half-way, may have drawn on the back
    // surface already.
    if (CanDraw() && frame_presented_) ShowPresentedFrame();
}

void TDXDraw::Present() {
    if (surface_->format->format == SDL_PIXELFORMAT_RGB888) {
        SDL_UpdateTexture(texture_.get(), nullptr, surface_->pixels, surface_->pitch);
    } else {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) == 0) {
            SDL_ConvertPixels(kSurfaceWidth, kSurfaceHeight, surface_->format->format,
                              surface_->pixels, surface_->pitch, SDL_PIXELFORMAT_RGB888, pixels,
                              pitch);
            SDL_UnlockTexture(texture_.get());
        }
    }
    frame_presented_ = true;
    ShowPresentedFrame();
}

void TDXDraw::ShowPresentedFrame() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (full_screen_) {
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    } else {
        // Unscaled at the top-left corner; the window clips what lies beyond.
        const SDL_Rect where{0, 0, kSurfaceWidth, kSurfaceHeight};
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &where);
    }
    SDL_RenderPresent(renderer_.get());
    ++presents_;
}

void TDXDraw::SetCursorHidden(bool hidden) {
    Owner().SetCursorHidden(hidden);
}

}  // namespace platform
