#include "settings/message_boxes.h"

#include <QApplication>
#include <QPointer>

#include "rtl/application_title.h"
#include "settings/screen_centered_box.h"

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    const QString title = QString::fromStdString(
        rtl::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    // Without a parent the box is application-modal.
    TScreenCenteredBox box(icon, title, text, QMessageBox::Ok);
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    // Without a window manager the keyboard would leave with the box to no
    // window at all; the window that had it takes it back.
    if (active) active->activateWindow();
}

}  // namespace

void ShowMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowException(const std::exception& error) {
    ShowBox(QMessageBox::Critical, QString::fromUtf8(error.what()) + '.');
}
