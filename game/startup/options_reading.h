#pragma once

namespace zel {

inline constexpr const char* kOptionsFile = "data\\all_zel\\opt.zel";

// Opens the options file and reads ten integer lines into GameOptions[1..10]
// (the file holds five; the rest read as 0). A failed open raises
// rtl::EInOutError and leaves GameOptions as it was.
void ReadOptions();

}  // namespace zel
