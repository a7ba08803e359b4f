#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace rtl::testing {

// A fresh temporary folder, made the working directory for the life of the
// object, optionally with the programs' data\all_zel folder in it.
class WorkingFolder {
  public:
    explicit WorkingFolder(bool with_data_folder = true) : old_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zel_test_XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        std::filesystem::current_path(root_);
        if (with_data_folder) std::filesystem::create_directories("data/all_zel");
    }
    ~WorkingFolder() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(root_, ec);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path old_;
    std::filesystem::path root_;
};

// The records file as the programs name it, the same file as the tests
// reach it, and a small old content for it that a write must not lose.
inline constexpr const char* kRecords = "data\\all_zel\\res.zel";
inline constexpr const char* kRecordsPath = "data/all_zel/res.zel";
inline constexpr const char* kOldRecords = "Old\r\n5\r\n";

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of what a folder holds, in sorted order (a temporary file left
// behind shows here).
inline std::vector<std::string> EntriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The records file as the settings tool resets it: ten places "Никто" (in code
// page 1251) with 0 points, then the check value 0.
inline std::string ResetRecordsBytes() {
    std::string bytes;
    for (int k = 0; k < 10; ++k) bytes += "\xCD\xE8\xEA\xF2\xEE\r\n0\r\n";
    return bytes + "0\r\n";
}

}  // namespace rtl::testing
