#include "settings/button.h"

namespace {

bool IsEnter(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) return false;
    // Keypad Enter carries the keypad flag; with Shift, Ctrl or Alt held it
    // is another key.
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Held down, the key presses once, as Space does.
    if (!event->isAutoRepeat()) click();
    event->accept();
}
