#pragma once

#include <QKeyEvent>
#include <QPushButton>
#include <QString>

// A push button that takes Enter while it has the focus, as Space: the focused
// button is pressed by either key. It is never a default button, so Enter with
// the focus on another control presses no button at all.
class TButton : public QPushButton {
  public:
    TButton(const QString& caption, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
