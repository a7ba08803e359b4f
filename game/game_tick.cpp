#include "game/main_form.h"

namespace zel {

void TMainForm::Timer1Timer(platform::TObject*) {}

}  // namespace zel
