/*
 * Shows the settings form after rtl::IgnoreFileSizeSignal and runs Qt's event loop until it ends.
 */
#include <QApplication>

#include "rtl/file_size_signal.h"
#include "settings/setup_form.h"

int main(int argc, char* argv[]) {
    rtl::IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
