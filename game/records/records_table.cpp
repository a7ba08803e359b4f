/*
 * Reads, updates and rewrites the ten places of the records file. ReadRecordsTable fills a
 * RecordsTable, InsertResult places one result in it, and WriteTable writes the table back with
 * rtl::ScoreSum of its scores as the last line. EnterResult runs the three in that order, taking
 * the writers' lock on its own file object before the read and writing through that same object.
 */
#include "game/records/records_table.h"

#include <algorithm>

#include "game/records/records_reading.h"
#include "rtl/score_sum.h"
#include "rtl/text_file.h"

namespace zel {

RecordsTable ReadRecordsTable() {
    RecordsTable table;
    rtl::TextFile file;
    file.AssignFile(kRecordsFile);
    file.Reset();
    // Each place is two lines, name then score; the count comes from the array, so exactly ten
    // places are read.
    for (std::size_t k = 0; k < table.Names.size(); ++k) {
        table.Names[k] = file.ReadText();
        file.NextLine();
        table.Scores[k] = file.ReadInteger();
        file.NextLine();
    }
    file.CloseFile();
    return table;
}

void InsertResult(RecordsTable& table, const std::string& name, std::int32_t score) {
    // The place is the first score strictly below the result. With {900, 500, 500, 300, 0, ...}
    // and 500, the first lower score is 300 at index 3, so the result takes place 4 under both
    // 500s.
    const auto place = std::find_if(table.Scores.begin(), table.Scores.end(),
                                    [score](std::int32_t held) { return held < score; });
    // No lower score means the result beats no place, and the table stays as it was.
    if (place == table.Scores.end()) return;
    const auto p = static_cast<std::size_t>(place - table.Scores.begin());
    // Shifting from the bottom up moves each entry before it is overwritten; the old tenth place
    // is overwritten and drops out.
    for (std::size_t k = table.Scores.size() - 1; k > p; --k) {
        table.Names[k] = std::move(table.Names[k - 1]);
        table.Scores[k] = table.Scores[k - 1];
    }
    table.Names[p] = name;
    table.Scores[p] = score;
}

namespace {

// `file` names the records file, and may hold its writers' lock already.
void WriteTable(rtl::TextFile& file, const RecordsTable& table) {
    file.Rewrite();
    for (std::size_t k = 0; k < table.Names.size(); ++k) {
        file.WriteTextLine(table.Names[k]);
        file.WriteIntegerLine(table.Scores[k]);
    }
    // The check value is recomputed from the scores written, never copied from the file read.
    file.WriteIntegerLine(rtl::ScoreSum(table.Scores));
    file.CloseFile();
}

}  // namespace

void WriteRecordsTable(const RecordsTable& table) {
    rtl::TextFile file;
    file.AssignFile(kRecordsFile);
    WriteTable(file, table);
}

void EnterResult(const std::string& name, std::int32_t score) {
    rtl::TextFile file;
    file.AssignFile(kRecordsFile);
    file.LockForRewrite();
    // The table is read after the lock is taken, so it cannot miss a result that another writer
    // finished before the lock.
    RecordsTable table = ReadRecordsTable();
    InsertResult(table, name, score);
    WriteTable(file, table);
}

}  // namespace zel
