#pragma once

#include <SDL.h>

#include <functional>

#include "platform/core/object.h"

namespace platform {

class TForm;

struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// The mouse pointer shown over a control.
enum class TCursor { crDefault, crHandPoint };

// A control placed on a form, in the form's client coordinates. It registers
// with its owner for painting and mouse events; the form owns it as a member.
class TControl : public TObject {
  public:
    explicit TControl(TForm& owner);
    ~TControl() override;

    TForm& Owner() const { return owner_; }

    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    TCursor Cursor = TCursor::crDefault;
    void SetBounds(int left, int top, int width, int height);
    // Fills the owner's whole client area (alClient).
    void AlignToClient();
    bool Contains(int x, int y) const;

    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnClick;

    // Draws the control onto the form's surface, in form coordinates.
    virtual void Paint(SDL_Surface& /*target*/) {}
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void Click();
    // Whether the mouse "sees" this control (a control that lets the mouse
    // through, like a label, can override this).
    virtual bool HitTest(int x, int y) const { return Visible && Contains(x, y); }

  private:
    TForm& owner_;
};

}  // namespace platform
