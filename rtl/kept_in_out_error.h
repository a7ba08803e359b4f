#pragma once

namespace rtl {

// Reading, writing and closing a text file are not checked where they happen:
// their error is kept for the whole program, a later error replacing an
// earlier one, and the next open check raises it (then it is cleared).

// Keeps `code`, replacing whatever was kept.
void KeepInOutError(int code);

// Throws the kept error as EInOutError and clears it; does nothing when no
// error is kept.
void RaiseKeptInOutError();

// The kept code, 0 when none is kept.
int KeptInOutError();

// Forgets the kept error (for tests, which share one process).
void ClearKeptInOutError();

}  // namespace rtl
