#include "platform/forms/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/screen.h"
#include "platform/forms/application.h"

namespace platform {

TForm::TForm(TApplication& application, int client_width, int client_height)
    : application_(application), client_width_(client_width), client_height_(client_height) {
    left_ = (ScreenWidth() - client_width_) / 2;
    top_ = (ScreenHeight() - client_height_) / 2;
    window_.reset(SDL_CreateWindow("", left_, top_, client_width_, client_height_,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS));
    if (!window_)
        throw std::runtime_error(std::string("Cannot create a window: ") + SDL_GetError());
    application_.AddForm(this);
}

TForm::~TForm() {
    application_.RemoveForm(this);
}

Uint32 TForm::WindowId() const {
    return SDL_GetWindowID(window_.get());
}

void TForm::SetLeft(int left) {
    left_ = left;
    SDL_SetWindowPosition(window_.get(), left_, top_);
}

void TForm::SetTop(int top) {
    top_ = top;
    SDL_SetWindowPosition(window_.get(), left_, top_);
}

void TForm::RestorePlacement() {
    SDL_SetWindowPosition(window_.get(), left_, top_);
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    SDL_SetWindowTitle(window_.get(), caption_.c_str());
}

void TForm::PlaceOnScreenCentre() {
    SetLeft((ScreenWidth() - client_width_) / 2);
    SetTop((ScreenHeight() - client_height_) / 2);
}

void TForm::Show() {
    if (!visible_) {
        if (Position == TPosition::poScreenCenter) PlaceOnScreenCentre();
        visible_ = true;
        SDL_ShowWindow(window_.get());
        Fire(OnShow, this);
        Repaint();
    }
    BringToFront();
    Activate();
}

void TForm::Hide() {
    if (!visible_) return;
    visible_ = false;
    SDL_HideWindow(window_.get());
    if (application_.ActiveForm() == this) {
        TForm* main = application_.MainForm();
        if (main && main != this && main->Visible())
            main->Activate();
        else
            application_.SetActiveForm(nullptr);
    }
}

void TForm::SetCursorHidden(bool hidden) {
    cursor_hidden_ = hidden;
    // Takes effect at once when the pointer stands over this window already.
    if (SDL_GetMouseFocus() == window_.get()) SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}

void TForm::BringToFront() {
    SDL_RaiseWindow(window_.get());
}

void TForm::Activate() {
    application_.SetActiveForm(this);
    TakeKeyboardFocus();
}

void TForm::TakeKeyboardFocus() {
    // Raising a window does not hand it the keys. A window manager usually
    // does; without one, the window shown last holds the focus, and once it
    // is hidden the focus is nobody's and every key is lost.
    if (visible_) SDL_SetWindowInputFocus(window_.get());
}

void TForm::Close() {
    if (application_.MainForm() == this && application_.Terminated()) return;
    Fire(OnClose, this);
    if (application_.MainForm() == this)
        application_.Terminate();
    else if (modal_)
        modal_result_ = mrCancel;
    else
        Hide();
}

int TForm::ShowModal() {
    TForm* previous = application_.ActiveForm();
    modal_result_ = mrNone;
    modal_ = true;
    Show();
    while (modal_result_ == mrNone && !application_.Terminated()) application_.RunPass(true);
    modal_ = false;
    Hide();
    // The form that was active before comes back, unless the dialog's own
    // handler already made another form active.
    if (application_.ActiveForm() == nullptr || application_.ActiveForm() == this)
        application_.SetActiveForm(previous);
    // The dialog's window had the keys; they go back with the activation.
    if (TForm* active = application_.ActiveForm()) active->TakeKeyboardFocus();
    return modal_result_;
}

void TForm::Repaint() {
    Paint(nullptr);
}

void TForm::RepaintArea(const SDL_Rect& area) {
    Paint(&area);
}

void TForm::Paint(const SDL_Rect* area) {
    if (painted_by_display_ && display_repaint_) display_repaint_();
    if (!visible_ || painted_by_display_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return;
    // Every control paints, clipped to the area, so one that overlaps it
    // from outside shows there as in a whole repaint.
    SDL_SetClipRect(surface, area);
    SDL_FillRect(surface, area, MapColor(*surface, Color));
    for (TControl* control : controls_)
        if (control->Visible) control->Paint(*surface);
    SDL_SetClipRect(surface, nullptr);
    if (area)
        SDL_UpdateWindowSurfaceRects(window_.get(), area, 1);
    else
        SDL_UpdateWindowSurface(window_.get());
}

void TForm::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TForm::KeyPress(std::string& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

TControl* TForm::ControlAt(int x, int y) const {
    // The control created last lies on top.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->HitTest(x, y)) return *it;
    return nullptr;
}

void TForm::MouseMove(TShiftState shift, int x, int y) {
    TControl* control = ControlAt(x, y);
    ShowCursorOf(control);
    if (control) control->MouseMove(shift, x, y);
}

void TForm::ShowCursorOf(const TControl* control) {
    if (control && control->Cursor == TCursor::crHandPoint) {
        if (!hand_cursor_) hand_cursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
        if (hand_cursor_) SDL_SetCursor(hand_cursor_.get());
    } else if (SDL_GetCursor() == hand_cursor_.get() && hand_cursor_) {
        SDL_SetCursor(SDL_GetDefaultCursor());
    }
}

void TForm::MouseDown(int x, int y) {
    pressed_ = ControlAt(x, y);
}

void TForm::MouseUp(int x, int y) {
    TControl* pressed = pressed_;
    pressed_ = nullptr;
    if (pressed && pressed == ControlAt(x, y)) pressed->Click();
}

void TForm::AddControl(TControl* control) {
    controls_.push_back(control);
}

void TForm::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    if (pressed_ == control) pressed_ = nullptr;
}

}  // namespace platform
