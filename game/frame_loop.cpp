#include "game/main_form.h"

namespace zel {

void TMainForm::DXTimerTimer(platform::TObject*, int) {}

}  // namespace zel
