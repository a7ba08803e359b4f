#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "rtl/temporary_file.h"
#include "rtl/unique_fd.h"

namespace rtl {

// A text file of the options and records kind: lines of bytes ending in CR LF,
// integer lines in shortest decimal form, names as their raw bytes.
//
// Reset, Rewrite and LockForRewrite throw EInOutError, and they first raise
// an error kept from earlier reading (see kept_in_out_error.h), before touching the file.
// Closing a file open for writing throws EInOutError too when the write
// fails, so a write that did not land is never taken for one that did. The
// other operations never throw; their errors are kept.
//
// A file is opened with sharing for reading only (advisory locks): two opens
// for reading may overlap, while an open that meets an open for writing, or an
// open for writing that meets any other open, fails with "File access denied".
//
// Writing is atomic: Rewrite opens a temporary file beside the target and
// CloseFile renames it over the target only when every byte was written, so an
// interrupted or failed write leaves the old file whole (temporary_file.h).
// A target that is a symbolic link is written through: the file it names
// gets the new content, and the link stays.
//
// Only regular files are opened: a FIFO, device, socket or folder in place of
// the file is refused with "File access denied", and no open ever waits.
class TextFile {
  public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Names the file by its program literal ("data\all_zel\res.zel").
    void AssignFile(std::string_view literal);

    // Opens the existing file for reading, with the open check.
    void Reset();
    // Opens the file for writing, with the open check: created, or emptied at
    // close. A file without any write bit in its mode is refused (even for
    // root); the folder is never created.
    void Rewrite();
    // Takes the lock that keeps every other writer of the file out, the
    // first step of Rewrite, ahead of it: the lock is held until the Rewrite
    // that follows has replaced the file, or the file is closed. Readers may
    // still open the file until that Rewrite. A writer whose new content is
    // built on the old (the result dialog, inserting into the records table)
    // reads it in between through another TextFile, so that no other write
    // lands between its read and its write and is lost. The open check is
    // Rewrite's; a writer that meets the lock is refused with "File access
    // denied". Closing without the Rewrite writes nothing.
    void LockForRewrite();

    // Skips bytes 0..32 across lines and converts the next token (at most 32
    // bytes); 0 at the end of the file. A token that is not a number keeps
    // "Invalid numeric input" and gives 0. Byte 26 counts as the end of the file.
    int32_t ReadInteger();
    // The bytes up to the line end (LF, or CR LF), which stays unread.
    std::string ReadText();
    // Skips past the next LF; a lone CR is an ordinary byte.
    void NextLine();

    void WriteIntegerLine(int32_t value);
    // Writes the name's bytes and CR LF. CR, LF and byte 26 are left out, since
    // they would break the line structure of the file.
    void WriteTextLine(std::string_view bytes);

    // Writes out and closes. A failed write (writing, syncing or the rename)
    // throws EInOutError, with the old file whole and nothing left behind.
    void CloseFile();

  private:
    enum class Mode { Closed, Input, Locked, Output };

    // Closes what is open and throws the file error for errno `err`.
    [[noreturn]] void Fail(int err);
    int LockTarget();
    bool ReadyForInput();
    void ReadWholeFile();
    bool AtEnd() const;
    void CommitWrite();
    void Release();

    std::string literal_;
    Mode mode_ = Mode::Closed;
    std::filesystem::path target_;
    UniqueFd target_fd_;  // the target itself, holding the advisory lock
    TemporaryFile temp_;  // the file being written
    std::string buffer_;  // the bytes read, or the bytes still to write
    std::size_t pos_ = 0;
    bool loaded_ = false;  // whether the file's bytes are in buffer_
};

}  // namespace rtl
