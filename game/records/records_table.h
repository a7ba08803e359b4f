#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

// The result dialog's own copy of the ten places of the records file, place
// 1 the best; names as their code page 1251 bytes.
struct RecordsTable {
    std::array<std::string, 10> Names;
    std::array<std::int32_t, 10> Scores{};
};

// Reads the ten places from the records file; the check value is not read.
// A failed open raises rtl::EInOutError. Missing lines read as empty names
// and zero scores.
RecordsTable ReadRecordsTable();

// Puts a result below every place whose score is greater or equal; the last
// place drops out. A result that beats no place changes nothing.
void InsertResult(RecordsTable& table, const std::string& name, std::int32_t score);

// Rewrites the records file: the ten places, then their wrapping sum as the
// check value. A failed open raises rtl::EInOutError, leaving the file as it
// was.
void WriteRecordsTable(const RecordsTable& table);

// Reads the records file, inserts the result and rewrites the file, as one
// step against every other writer: the writers' lock is taken before the
// read and held until the new table has replaced the old, so that a result
// entered by another game at the same moment is either in the table read or
// refused. A failed open raises rtl::EInOutError, leaving the file as it was.
void EnterResult(const std::string& name, std::int32_t score);

}  // namespace zel
