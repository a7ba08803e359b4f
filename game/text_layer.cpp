/*
 * Writes every text of a frame through a TextOutput. The cheat marker and frame rate go in the
 * corner. Health and points ride on the HUD panel at its y. The ammunition counts show outside the
 * menu and records states, and the records table shows inside them. The level number follows the
 * level-completed picture. Positions and health are rounded half to even from the globals.
 */
#include <cmath>
#include <string>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/round_half_even.h"
#include "game/shown_record_name.h"
#include "platform/core/colors.h"

namespace zel {

namespace {

platform::TFont TimesNewRoman(int size, platform::TColor color) {
    return {"Times New Roman", size, color};
}

bool ShowsRecordsTable() {
    return GameState == gsMenu || GameState == gsRecords;
}

}  // namespace

void TMainForm::DrawTextLayer(TextOutput& out) {
    const platform::TFont corner = TimesNewRoman(12, platform::clWhite);
    const platform::TFont hud = TimesNewRoman(16, platform::clYellow);

    if (CheatFlag) out.TextOut(corner, 0, 12, "CHEAT!!!!!!!!");
    if (GameOptions[FpsOff] == 0)
        out.TextOut(corner, 0, 0, "FPS: " + std::to_string(DXTimer.FrameRate()));

    // The HUD numbers ride on the HUD panel, 37 pixels below its top edge.
    const int hud_y = static_cast<int>(RoundHalfEven(HudY)) + 37;
    // Rounded half to even, so 92.5 shows as 92.
    out.TextOut(hud, 60, hud_y, std::to_string(RoundHalfEven(Health)));
    out.TextOut(hud, 170, hud_y, std::to_string(Points));
    // The ammunition counts and the records table are never shown together, because both depend on
    // the same state test.
    if (!ShowsRecordsTable()) {
        out.TextOut(hud, 480, hud_y, std::to_string(Ammo[1]));
        out.TextOut(hud, 600, hud_y, std::to_string(Ammo[2]));
        out.TextOut(hud, 700, hud_y, std::to_string(Ammo[3]));
    }

    if (ShowsRecordsTable()) {
        const platform::TFont table = TimesNewRoman(18, platform::clYellow);
        for (int place = 1; place <= 10; ++place) {
            // Place 1 is drawn at y 56 and place 10 at y 470.
            const int y = 46 * place + 10;
            const int name_x = RecordsX + 100;
            // The name is cut to what can show from name_x, so its length depends on where the
            // table stands.
            out.TextOut(table, name_x, y, ShownRecordName(RecordNames[place], name_x));
            out.TextOut(table, RecordsX + 250, y, std::to_string(RecordScores[place]));
        }
    }

    // Follows the left level-completed picture; off the picture while it is out.
    out.TextOut(TimesNewRoman(50, platform::clYellow),
                static_cast<int>(RoundHalfEven(LevelTextX)) + 245, 270, std::to_string(Level));
}

}  // namespace zel
