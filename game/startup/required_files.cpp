/*
 * Expands a table of numbered path patterns into the list of files the start-up tests for, and
 * builds the message shown for a missing one. RequiredFiles walks the rows in table order, then
 * appends two single files, and the activation tests the paths in that order.
 */
#include "game/startup/required_files.h"

#include <array>

namespace zel {
namespace {

// One row of the list: prefix + n + suffix for n = 1..count.
struct NumberedRow {
    const char* prefix;
    int count;
    const char* suffix;
};

// The row counts add up to 75, and with the two single files appended that makes the 77 paths the
// data-folder test expects.
constexpr std::array<NumberedRow, 19> kNumberedRows = {{
    {"data\\all_bmp\\player", 3, ".bmp"},  {"data\\all_bmp\\x\\00", 3, ".bmp"},
    {"data\\all_bmp\\x\\gad", 3, ".bmp"},  {"data\\all_bmp\\x\\bss", 3, ".bmp"},
    {"data\\all_bmp\\x\\bug", 3, ".bmp"},  {"data\\all_bmp\\pus", 3, ".bmp"},
    {"data\\all_bmp\\pula", 6, ".bmp"},    {"data\\all_bmp\\x\\sdsa", 3, ".bmp"},
    {"data\\all_bmp\\x\\disp", 3, ".bmp"}, {"data\\all_bmp\\playerg", 3, ".bmp"},
    {"data\\all_bmp\\x\\hunt", 3, ".bmp"}, {"data\\all_bmp\\bb", 6, ".bmp"},
    {"data\\all_bmp\\b", 9, ".bmp"},       {"data\\all_bmp\\bo", 9, ".bmp"},
    {"data\\all_jpg\\rb", 5, "x.jpg"},     {"data\\all_jpg\\rm", 6, "x.jpg"},
    {"data\\all_jpg\\lvl", 2, "x.jpg"},    {"data\\all_jpg\\q", 1, "x.jpg"},
    {"data\\all_jpg\\au", 1, "x.jpg"},
}};

}  // namespace

std::vector<std::string> RequiredFiles() {
    std::vector<std::string> paths;
    for (const NumberedRow& row : kNumberedRows)
        for (int n = 1; n <= row.count; ++n)
            paths.push_back(row.prefix + std::to_string(n) + row.suffix);
    paths.emplace_back("data\\all_jpg\\readx.jpg");
    paths.emplace_back("data\\all_bmp\\star.bmp");
    return paths;
}

std::string MissingFileMessage(std::string_view path) {
    return "Файл не найден: " + std::string(path) + " . Не могу запустиься без него.";
}

}  // namespace zel
