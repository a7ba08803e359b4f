#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace rtl::testing {

// An account other than root for the tests that act as a player who cannot
// write root's files: "nobody". None when the tests do not run as root,
// which alone can both leave another account's files and become that
// account.
struct OtherAccount {
    uid_t uid;
    gid_t gid;
};

inline std::optional<OtherAccount> PlayerAccount() {
    if (::geteuid() != 0) return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) return std::nullopt;
    return OtherAccount{nobody->pw_uid, nobody->pw_gid};
}

// `body` as the account would run it, for a child process (ChildProcess):
// root is given up for good before it runs.
inline std::function<std::string()> AsAccount(OtherAccount account,
                                              std::function<std::string()> body) {
    return [account, body] {
        if (::setgroups(0, nullptr) != 0 ||
            ::setresgid(account.gid, account.gid, account.gid) != 0 ||
            ::setresuid(account.uid, account.uid, account.uid) != 0)
            return std::string("cannot become the player");
        return body();
    };
}

}  // namespace rtl::testing
