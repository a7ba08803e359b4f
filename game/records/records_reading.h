#pragma once

#include <cstdint>

namespace zel {

// The records file as the game reads it at every activation of its main form.
inline constexpr const char* kRecordsFile = "data\\all_zel\\res.zel";

// Opens the records file and reads the ten places into RecordNames and
// RecordScores; the check value is left unread. A failed open raises
// rtl::EInOutError and leaves the table in memory as it was.
void ReadRecords();

// Reads the ten places as ReadRecords does, then the stored check value, and
// tells whether it matches the wrapping sum of the ten scores read.
bool ReadAndCheckRecords();

}  // namespace zel
