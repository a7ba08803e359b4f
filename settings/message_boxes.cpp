#include "settings/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "rtl/application_title.h"

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    const QString title = QString::fromStdString(
        rtl::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    // Without a parent the box is application-modal and centred on the screen.
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

void ShowMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowException(const std::exception& error) {
    ShowBox(QMessageBox::Critical, QString::fromUtf8(error.what()) + '.');
}
