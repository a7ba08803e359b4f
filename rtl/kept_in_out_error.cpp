/*
 * Holds one pending file error code process-wide until an open check throws it or a test clears
 * it.
 */
#include "rtl/kept_in_out_error.h"

#include "rtl/in_out_error.h"

namespace rtl {
namespace {

int kept_code = 0;

}  // namespace

void KeepInOutError(int code) {
    kept_code = code;
}

void RaiseKeptInOutError() {
    if (kept_code == 0) return;
    const int code = kept_code;
    // Cleared before the throw, so each kept error is raised once.
    kept_code = 0;
    throw EInOutError(code);
}

int KeptInOutError() {
    return kept_code;
}

void ClearKeptInOutError() {
    kept_code = 0;
}

}  // namespace rtl
