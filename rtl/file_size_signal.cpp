/*
 * Sets SIGXFSZ to be ignored, so an oversized write fails with EFBIG.
 */
#include "rtl/file_size_signal.h"

#include <signal.h>

namespace rtl {

void IgnoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace rtl
