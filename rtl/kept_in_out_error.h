#pragma once

namespace rtl {

// Reading a text file is not checked where it happens (a number that is not
// one, a failed read): the error is kept for the whole program, a later error
// replacing an earlier one, and the next open check raises it (then it is
// cleared). A write that fails on disk is raised at its close instead
// (text_file.h).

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
