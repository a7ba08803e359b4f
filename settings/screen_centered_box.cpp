#include "settings/screen_centered_box.h"

#include "settings/center_on_screen.h"

void TScreenCenteredBox::showEvent(QShowEvent* event) {
    // The box takes its final size from its text here, before it is placed.
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) CenterOnScreen(*this);
}
