#include "game/global_game_state.h"
#include "game/main_form.h"

namespace zel {

// Runs every 100 ms in every game state, menus and pause included.
void TMainForm::Timer1Timer(platform::TObject*) {
    if (Health > 100.0) Health -= 0.01;
    // Repeated at every tick, so music that a new game starts stops again at once.
    if (GameOptions[MusicOff] == 1) {
        MusicOn = false;
        Mp1.Stop();
    }
    AnimFrame = AnimFrame + 1;
    if (ShieldTicks >= 0) ShieldTicks = ShieldTicks - 1;
    if (SwitchDelay < 2) SwitchDelay = SwitchDelay + 1;
    if (AnimFrame >= 4) AnimFrame = 1;
    // Each shot clears it, so at most one shot is fired per tick.
    FireReady = true;
    TickCount = TickCount + 1;
    if (TickCount == 10 && !EnemyFireOn) EnemyFireOn = true;
    // Still above 100 after the first step: health above 100 falls by 0.26
    // a tick and comes to rest between 99.75 and 100.
    if (Health > 100.0) Health -= 0.25;
}

}  // namespace zel
