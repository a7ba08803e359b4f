#include "game/main_form.h"

namespace zel {

// Will spawn the level's wave: the enemies of the kinds the level allows and its bonuses.
void TMainForm::Button1Click(platform::TObject*) {}

}  // namespace zel
