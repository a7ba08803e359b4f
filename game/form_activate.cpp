/*
 * The form's activation handler is empty, so activating the form does nothing.
 */
#include "game/main_form.h"

namespace zel {

void TMainForm::FormActivate(platform::TObject*) {}

}  // namespace zel
