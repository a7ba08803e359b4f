/*
 * Defines the global dialog pointer, starting null, and the dialog's constructor.
 */
#include "game/result_dialog.h"

namespace zel {

TForm2* Form2 = nullptr;

TForm2::TForm2(platform::TApplication& application) : TForm(application, 300, 150) {}

}  // namespace zel
