#include "game/main_form.h"

namespace zel {

void TMainForm::DrawTextLayer() {}

}  // namespace zel
