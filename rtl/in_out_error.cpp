/*
 * Turns failed system calls on text files into the programs' own error codes, and those codes into
 * messages. An errno with no mapping passes through unchanged, and its message then shows the
 * system's own number as "I/O error n".
 */
#include "rtl/in_out_error.h"

#include <cerrno>

namespace rtl {

std::string InOutErrorMessage(int code) {
    switch (code) {
        case kFileNotFound:
            return "File not found";
        case kInvalidFilename:
            return "Invalid filename";
        case kTooManyOpenFiles:
            return "Too many open files";
        case kFileAccessDenied:
            return "File access denied";
        case kInvalidNumericInput:
            return "Invalid numeric input";
        default:
            return "I/O error " + std::to_string(code);
    }
}

int InOutErrorCodeFromErrno(int err, bool folder_exists) {
    switch (err) {
        case ENOENT:
            // ENOENT means a missing file only when its folder exists; otherwise the name itself
            // cannot lead anywhere.
            return folder_exists ? kFileNotFound : kInvalidFilename;
        case ENOTDIR:
        case ENAMETOOLONG:
            return kInvalidFilename;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EWOULDBLOCK:
            return kFileAccessDenied;
        default:
            // Unmapped errno values are returned as they stand, so the caller still sees the
            // system's error number.
            return err;
    }
}

}  // namespace rtl
