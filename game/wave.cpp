#include "game/main_form.h"

namespace zel {

void TMainForm::Button1Click(platform::TObject*) {}

}  // namespace zel
