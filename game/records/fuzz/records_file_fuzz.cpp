// The records file as every activation of the main form meets it: the input
// is the file's content; the ten places are read and the check value tested.

#include <cstddef>
#include <cstdint>

#include "game/records/records_reading.h"
#include "rtl/tests/fuzz_data_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static rtl::testing::FuzzDataFolder folder;
    folder.ReadAs("res.zel", {data, size}, [] { zel::ReadAndCheckRecords(); });
    return 0;
}
