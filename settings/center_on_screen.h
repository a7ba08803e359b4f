#pragma once

#include <QWidget>

// Places a top-level window so that the centre of its client area stands at
// the centre of the primary screen.
void CenterOnScreen(QWidget& window);
