#include "rtl/text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>

#include "rtl/dos_path.h"
#include "rtl/file_writer.h"
#include "rtl/in_out_error.h"
#include "rtl/integer_token.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/link_target.h"
#include "rtl/locked_file.h"
#include "rtl/regular_file.h"

namespace rtl {
namespace {

constexpr char kEndOfFileByte = 26;
constexpr std::size_t kMaxTokenLength = 32;
constexpr std::size_t kReadChunk = 64 * 1024;

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool FolderExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_directory(FolderOf(file), ec);
}

// A file is read-only when no write bit is set in its mode; root would ignore
// the bits, so they are tested rather than left to open(2).
bool IsReadOnly(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

TextFile::~TextFile() {
    Release();
}

void TextFile::AssignFile(std::string_view literal) {
    literal_ = literal;
}

void TextFile::Fail(int err) {
    const int code = InOutErrorCodeFromErrno(err, FolderExists(target_));
    Release();
    throw EInOutError(code);
}

void TextFile::Reset() {
    if (mode_ != Mode::Closed) CloseFile();
    RaiseKeptInOutError();
    target_ = MapPath(literal_);
    target_fd_.reset(OpenLockedFile(target_, O_RDONLY, LOCK_SH));
    if (!target_fd_) Fail(errno);
    mode_ = Mode::Input;
    loaded_ = false;
}

// The bytes are read at the first read rather than at the open, so that a
// reader can let go of what it read last time before they come in.
bool TextFile::ReadyForInput() {
    if (mode_ != Mode::Input) {
        KeepInOutError(kFileNotOpenForInput);
        return false;
    }
    if (!loaded_) {
        ReadWholeFile();
        loaded_ = true;
    }
    return true;
}

// Reads straight into room for the whole file: growing by doubling would
// hold up to twice a long file's size.
void TextFile::ReadWholeFile() {
    buffer_.clear();
    pos_ = 0;
    struct stat st {};
    std::size_t room = kReadChunk;
    if (::fstat(target_fd_.get(), &st) == 0 && st.st_size > 0)
        room = static_cast<std::size_t>(st.st_size) + 1;
    std::size_t held = 0;
    for (;;) {
        // A file that grows while it is read gets more room as it goes.
        if (held == buffer_.size()) buffer_.resize(held + std::max(room - held, kReadChunk));
        const ssize_t got = ::read(target_fd_.get(), buffer_.data() + held, buffer_.size() - held);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            KeepInOutError(InOutErrorCodeFromErrno(errno, true));
            break;
        }
        held += static_cast<std::size_t>(got);
    }
    buffer_.resize(held);
}

void TextFile::LockForRewrite() {
    if (mode_ != Mode::Closed) CloseFile();
    RaiseKeptInOutError();
    target_ = MapPath(literal_);
    if (const int err = FollowLinks(target_); err != 0) Fail(err);
    if (!FolderExists(target_)) throw EInOutError(kInvalidFilename);
    if (const int err = temp_.Open(target_, 0666); err != 0) Fail(err);
    mode_ = Mode::Locked;
}

// The temporary file's lock keeps other writers out; only then is the target
// looked at, so that no other writer can replace it meanwhile.
void TextFile::Rewrite() {
    if (mode_ != Mode::Locked) {
        LockForRewrite();
    } else if (KeptInOutError() != 0) {
        // An error kept while reading under the lock: raised before the file
        // is touched, as at any open.
        Release();
        RaiseKeptInOutError();
    }
    if (const int err = LockTarget(); err != 0) Fail(err);
    buffer_.clear();
    mode_ = Mode::Output;
}

// The old file is opened only to hold the lock that keeps its readers out
// until it is replaced; the new one takes over its permission bits.
int TextFile::LockTarget() {
    struct stat st {};
    if (::stat(target_.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!IsRegularFile(st) || IsReadOnly(st)) return EACCES;
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    target_fd_.reset(OpenLockedFile(target_, O_RDONLY, LOCK_EX));
    if (!target_fd_) target_fd_.reset(OpenLockedFile(target_, O_WRONLY, LOCK_EX));
    if (!target_fd_) return errno == ENOENT ? 0 : errno;
    ::fchmod(temp_.Descriptor(), st.st_mode & 07777);
    return 0;
}

bool TextFile::AtEnd() const {
    return pos_ >= buffer_.size() || buffer_[pos_] == kEndOfFileByte;
}

int32_t TextFile::ReadInteger() {
    if (!ReadyForInput()) return 0;
    while (!AtEnd() && IsBlank(buffer_[pos_])) ++pos_;
    if (AtEnd()) return 0;
    const std::size_t start = pos_;
    while (pos_ < buffer_.size() && !IsBlank(buffer_[pos_]) && pos_ - start < kMaxTokenLength)
        ++pos_;
    const auto value = ParseIntegerToken(std::string_view(buffer_).substr(start, pos_ - start));
    if (!value) {
        KeepInOutError(kInvalidNumericInput);
        return 0;
    }
    return *value;
}

std::string TextFile::ReadText() {
    if (!ReadyForInput()) return {};
    std::size_t end = buffer_.find('\n', pos_);
    if (end == std::string::npos) {
        end = buffer_.size();
    } else if (end > pos_ && buffer_[end - 1] == '\r') {
        --end;
    }
    const std::size_t length = end - pos_;
    if (length <= buffer_.size() / 2) {
        std::string text = buffer_.substr(pos_, length);
        pos_ = end;
        return text;
    }
    // A line that is most of the file takes the file's own bytes rather than a
    // copy of them, so a very long name is never held twice over.
    std::string rest = buffer_.substr(end);
    std::string text = std::move(buffer_);
    text.resize(end);
    text.erase(0, pos_);
    buffer_ = std::move(rest);
    pos_ = 0;
    return text;
}

void TextFile::NextLine() {
    if (!ReadyForInput()) return;
    while (!AtEnd()) {
        if (buffer_[pos_++] == '\n') return;
    }
}

void TextFile::WriteIntegerLine(int32_t value) {
    if (mode_ != Mode::Output) {
        KeepInOutError(kFileNotOpenForOutput);
        return;
    }
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    buffer_.append(digits, result.ptr);
    buffer_ += "\r\n";
}

void TextFile::WriteTextLine(std::string_view bytes) {
    if (mode_ != Mode::Output) {
        KeepInOutError(kFileNotOpenForOutput);
        return;
    }
    for (char c : bytes) {
        if (c != '\r' && c != '\n' && c != kEndOfFileByte) buffer_ += c;
    }
    buffer_ += "\r\n";
}

void TextFile::CloseFile() {
    if (mode_ == Mode::Output) CommitWrite();
    Release();
}

// A write that fails here (a full disk, a file-size limit) fails like an
// open: the caller learns of it at once, and the old file stays whole.
void TextFile::CommitWrite() {
    int err = WriteAll(temp_.Descriptor(), buffer_.data(), buffer_.size());
    if (err == 0 && ::fsync(temp_.Descriptor()) != 0 && errno != EINVAL) err = errno;
    if (err == 0) err = temp_.Replace();
    if (err != 0) Fail(err);
}

// Closes whatever is open; a write that was not committed is thrown away, so
// the old file stays as it was.
void TextFile::Release() {
    temp_.Discard();
    target_fd_.reset();
    buffer_.clear();
    pos_ = 0;
    mode_ = Mode::Closed;
}

}  // namespace rtl
