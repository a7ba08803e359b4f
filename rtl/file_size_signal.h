#pragma once

namespace rtl {

// A process that writes past its file-size limit (ulimit -f) is killed by
// SIGXFSZ unless it ignores the signal; ignoring it, the write fails with
// EFBIG instead, which the text files report like a full disk. Both programs
// call this before anything else.
void IgnoreFileSizeSignal();

}  // namespace rtl
