/*
 * Reads the options file's first ten lines, one integer per line, into GameOptions[1] to
 * GameOptions[10], then closes it.
 */
#include "game/startup/options_reading.h"

#include "game/global_game_state.h"
#include "rtl/text_file.h"

namespace zel {

void ReadOptions() {
    rtl::TextFile file;
    file.AssignFile(kOptionsFile);
    file.Reset();
    for (int i = 1; i <= 10; ++i) {
        GameOptions[i] = file.ReadInteger();
        file.NextLine();
    }
    file.CloseFile();
}

}  // namespace zel
