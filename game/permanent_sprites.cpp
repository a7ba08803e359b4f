/*
 * Defines the main form's Button2 click handler, whose body is empty.
 */
#include "game/main_form.h"

namespace zel {

void TMainForm::Button2Click(platform::TObject*) {}

}  // namespace zel
