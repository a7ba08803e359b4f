#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

// Error codes of the text files, as the programs have always reported them.
// Any other failure carries the system's own error number (errno).
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;  // the folder does not exist
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kFileNotOpenForInput = 104;
inline constexpr int kFileNotOpenForOutput = 105;
inline constexpr int kInvalidNumericInput = 106;

// The message for an error code: "File not found", "Invalid filename",
// "Too many open files", "File access denied", "Invalid numeric input", and
// "I/O error <n>" for every other code.
std::string InOutErrorMessage(int code);

// The file error that an open check raises; what() is the message above.
class EInOutError : public std::runtime_error {
  public:
    explicit EInOutError(int code) : std::runtime_error(InOutErrorMessage(code)), ErrorCode(code) {}

    int ErrorCode;
};

// The error code for a failed system call on a file: errno mapped onto the
// codes above (ENOENT needs to know whether the folder exists).
int InOutErrorCodeFromErrno(int err, bool folder_exists);

}  // namespace rtl
