/*
 * Keeps a control's bounds in its owner form's client coordinates and ties its lifetime to that
 * form. A control registers with the form when it is built and unregisters when it is destroyed,
 * so it must not outlive the form.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"

namespace platform {

TControl::TControl(TForm& owner) : owner_(owner) {
    owner_.AddControl(this);
}

TControl::~TControl() {
    owner_.RemoveControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void TControl::AlignToClient() {
    // Takes the owner's client size at the time of the call; it does not follow later resizes.
    SetBounds(0, 0, owner_.ClientWidth(), owner_.ClientHeight());
}

bool TControl::Contains(int x, int y) const {
    // Half-open bounds: with Left 10 and Width 5, x from 10 to 14 is inside.
    return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    // Form coordinates become the control's own: with Left 10, a form x of 15 is passed on as 5.
    if (OnMouseMove) OnMouseMove(this, shift, x - Left, y - Top);
}

void TControl::Click() {
    Fire(OnClick, this);
}

}  // namespace platform
