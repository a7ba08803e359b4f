/*
 * Both key handlers ignore their arguments, so key events change nothing.
 */
#include "game/main_form.h"

namespace zel {

void TMainForm::FormKeyDown(platform::TObject*, std::uint16_t&, platform::TShiftState) {}
void TMainForm::FormKeyPress(platform::TObject*, std::string&) {}

}  // namespace zel
