#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "rtl/in_out_error.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/working_folder.h"

namespace rtl::testing {

// For the fuzz targets of the options and records readers, which name their
// file by the programs' relative literal ("data\all_zel\res.zel"): a private
// folder with data/all_zel in it, made once and removed at exit. Each input
// is written there as the file and read with the working directory in that
// folder; the working directory is put back afterwards, because libFuzzer
// resolves its own relative paths (corpus, crash files) against it.
class FuzzDataFolder {
  public:
    FuzzDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zel_fuzz_XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ / "data/all_zel");
    }
    ~FuzzDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FuzzDataFolder(const FuzzDataFolder&) = delete;
    FuzzDataFolder& operator=(const FuzzDataFolder&) = delete;

    // Writes `bytes` as data/all_zel/<name> and runs `read` inside the folder.
    // A failed open and a reading error kept for the next open are the
    // reader's own EInOutError; anything else that escapes is a fault and
    // ends the run. The kept error is cleared, as it would otherwise meet the
    // next input's open.
    template <typename Read>
    void ReadAs(std::string_view name, std::span<const std::uint8_t> bytes, Read read) {
        WriteBytes(root_ / "data/all_zel" / name,
                   {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        const std::filesystem::path old = std::filesystem::current_path();
        std::filesystem::current_path(root_);
        try {
            read();
        } catch (const EInOutError&) {
        }
        std::filesystem::current_path(old);
        ClearKeptInOutError();
    }

  private:
    std::filesystem::path root_;
};

}  // namespace rtl::testing
