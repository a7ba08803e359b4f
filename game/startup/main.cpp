// The start-up routine of Zel: the application, then the main form with the
// handlers of every game folder connected, the loading screen and the result
// dialog, then the event loop until the main form closes.
#include <cstdio>
#include <exception>

#include "game/main_form.h"
#include "game/records/result_dialog.h"
#include "game/startup/loading_screen.h"
#include "game/startup/main_form_handlers.h"
#include "platform/forms/application.h"
#include "rtl/file_size_signal.h"

namespace {

// Keeps a form's global pointing at it for exactly the form's life.
template <class Form>
class GlobalForm {
  public:
    GlobalForm(Form*& global, platform::TApplication& application)
        : global_(global), form_(application) {
        global_ = &form_;
    }
    ~GlobalForm() { global_ = nullptr; }
    GlobalForm(const GlobalForm&) = delete;
    GlobalForm& operator=(const GlobalForm&) = delete;

  private:
    Form*& global_;
    Form form_;
};

}  // namespace

int main() {
    rtl::IgnoreFileSizeSignal();
    try {
        platform::TApplication application;
        GlobalForm<zel::TMainForm> main_form(zel::MainForm, application);
        zel::ConnectMainFormHandlers(*zel::MainForm);
        GlobalForm<zel::TForm1> loading_screen(zel::Form1, application);
        GlobalForm<zel::TForm2> result_dialog(zel::Form2, application);
        application.Run();
    } catch (const std::exception& error) {
        // Nothing to show the error in: without a display the program cannot start.
        std::fprintf(stderr, "Zel: %s\n", error.what());
        return 1;
    }
    return 0;
}
