#include "game/records/records_reading.h"

#include <array>
#include <string>

#include "game/global_game_state.h"
#include "rtl/score_sum.h"
#include "rtl/text_file.h"

namespace zel {
namespace {

void ReadPlaces(rtl::TextFile& file) {
    for (int k = 1; k <= 10; ++k) {
        // The old name goes before the new one is read, so a very long name
        // is not held twice over while the file's bytes are in memory too.
        std::string().swap(RecordNames[k]);
        RecordNames[k] = file.ReadText();
        file.NextLine();
        RecordScores[k] = file.ReadInteger();
        file.NextLine();
    }
}

std::int32_t SumOfScores() {
    std::array<std::int32_t, 10> scores{};
    for (int k = 1; k <= 10; ++k) scores[static_cast<std::size_t>(k - 1)] = RecordScores[k];
    return rtl::ScoreSum(scores);
}

}  // namespace

void ReadRecords() {
    rtl::TextFile file;
    file.AssignFile(kRecordsFile);
    file.Reset();
    ReadPlaces(file);
    file.CloseFile();
}

bool ReadAndCheckRecords() {
    rtl::TextFile file;
    file.AssignFile(kRecordsFile);
    file.Reset();
    ReadPlaces(file);
    const std::int32_t stored = file.ReadInteger();
    file.NextLine();
    file.CloseFile();
    return SumOfScores() == stored;
}

}  // namespace zel
