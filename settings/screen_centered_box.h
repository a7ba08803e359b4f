#pragma once

#include <QMessageBox>
#include <QShowEvent>

// A message box that opens centred on the screen. A box without a parent is
// centred by Qt too, but Qt takes a guessed window frame off its place (10 by
// 40 pixels when no window shows a frame, as without a window manager), which
// left the box that far above and left of the centre.
class TScreenCenteredBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override;
};
