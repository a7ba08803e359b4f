/*
 * Connects the main form's activation to FormActivate, then hands the form to the key,
 * permanent-sprite and wave-command connectors in turn.
 */
#include "game/startup/main_form_handlers.h"

#include "game/play/wave.h"
#include "game/screens/game_keys.h"
#include "game/screens/permanent_sprites.h"

namespace zel {

void ConnectMainFormHandlers(TMainForm& form) {
    form.OnActivate = [&form](platform::TObject* sender) { form.FormActivate(sender); };
    ConnectGameKeys(form);
    ConnectPermanentSprites(form);
    ConnectWaveCommand(form);
}

}  // namespace zel
