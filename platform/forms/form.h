#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/colors.h"
#include "platform/core/object.h"
#include "platform/core/sdl_handles.h"
#include "platform/forms/control.h"

namespace platform {

class TApplication;

enum class TPosition { poDesigned, poScreenCenter };

constexpr int mrNone = 0, mrOk = 1, mrCancel = 2;

using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
// Key is one typed character, UTF-8 encoded.
using TKeyPressEvent = std::function<void(TObject* Sender, std::string& Key)>;

// A borderless window with a client area of a fixed size. The first form an
// application creates is its main form: closing it ends the program.
class TForm : public TObject {
  public:
    TForm(TApplication& application, int client_width, int client_height);
    ~TForm() override;

    TApplication& Application() const { return application_; }
    SDL_Window* Window() const { return window_.get(); }
    Uint32 WindowId() const;

    int ClientWidth() const { return client_width_; }
    int ClientHeight() const { return client_height_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    // Any position, off screen or partly off screen included.
    void SetLeft(int left);
    void SetTop(int top);
    // Moves the window back to Left and Top (SDL may recreate a window for a
    // renderer, and the new one appears where the first was created).
    void RestorePlacement();

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TPosition Position = TPosition::poDesigned;
    TColor Color = clBlack;

    bool Visible() const { return visible_; }
    // Shows the window, brings it to the front and makes it the active form.
    void Show();
    void Hide();
    void BringToFront();
    // The close request: runs OnClose; the main form then asks the
    // application to terminate, a modal form ends its modal loop, any other
    // form hides.
    void Close();

    // Shows the form and runs a nested event loop until ModalResult is set
    // (Close sets mrCancel), then hides it; the form that was active before
    // becomes active again and gets the keyboard back.
    int ShowModal();
    int ModalResult() const { return modal_result_; }
    void SetModalResult(int result) { modal_result_ = result; }
    bool Modal() const { return modal_; }

    // Paints the form and its controls at once, even while a handler holds
    // the event loop.
    void Repaint();
    // The same for one part of the client area only: what lies outside it
    // stays as last painted (a gauge that moves repaints its own bar).
    void RepaintArea(const SDL_Rect& area);
    // Set by a display that draws the whole window itself; a repaint then
    // only tells it through `repaint` that the window needs its picture.
    void SetPaintedByDisplay(bool painted, std::function<void()> repaint = {}) {
        painted_by_display_ = painted;
        display_repaint_ = std::move(repaint);
    }
    // The mouse pointer is hidden while it is over this form's window.
    bool CursorHidden() const { return cursor_hidden_; }
    void SetCursorHidden(bool hidden);

    TNotifyEvent OnActivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    // Called by the event loop. A form with a focused control (an edit box)
    // can override these to hand the key on.
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    virtual void KeyPress(std::string& key);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseDown(int x, int y);
    virtual void MouseUp(int x, int y);
    // Makes it the active form; a visible form's window takes the keyboard
    // focus with it.
    void Activate();

    void AddControl(TControl* control);
    void RemoveControl(TControl* control);
    const std::vector<TControl*>& Controls() const { return controls_; }

  private:
    void TakeKeyboardFocus();
    TControl* ControlAt(int x, int y) const;
    void ShowCursorOf(const TControl* control);
    void PlaceOnScreenCentre();
    void Paint(const SDL_Rect* area);

    TApplication& application_;
    WindowPtr window_;
    int client_width_;
    int client_height_;
    int left_ = 0;
    int top_ = 0;
    std::string caption_;
    bool visible_ = false;
    bool modal_ = false;
    int modal_result_ = mrNone;
    bool painted_by_display_ = false;
    std::function<void()> display_repaint_;
    bool cursor_hidden_ = false;
    CursorPtr hand_cursor_;
    std::vector<TControl*> controls_;
    TControl* pressed_ = nullptr;
};

}  // namespace platform
