/*
 * Centres the window's current size within the primary screen's full geometry. Without a primary
 * screen, the window stays where it is.
 */
#include "settings/center_on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

void CenterOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->geometry()));
}
