#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

namespace rtl::testing {

// Things that can stand where a data file should be without being one.
enum class NonRegularFile { Fifo, LinkToDevZero, LinkToDevNull, Socket, Folder };

inline void PrintTo(NonRegularFile kind, std::ostream* os) {
    static const char* const kNames[] = {"Fifo", "LinkToDevZero", "LinkToDevNull", "Socket",
                                         "Folder"};
    *os << kNames[static_cast<int>(kind)];
}

// Makes `kind` at `path`; false when the system refuses.
inline bool MakeNonRegularFile(NonRegularFile kind, const std::filesystem::path& path) {
    switch (kind) {
        case NonRegularFile::Fifo:
            return ::mkfifo(path.c_str(), 0666) == 0;
        case NonRegularFile::LinkToDevZero:
            return ::symlink("/dev/zero", path.c_str()) == 0;
        case NonRegularFile::LinkToDevNull:
            return ::symlink("/dev/null", path.c_str()) == 0;
        case NonRegularFile::Folder:
            return ::mkdir(path.c_str(), 0777) == 0;
        case NonRegularFile::Socket: {
            // The socket's file stays once the socket is closed.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            const bool bound =
                ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            return bound;
        }
    }
    return false;
}

}  // namespace rtl::testing
