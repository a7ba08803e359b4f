// The records file as every activation of the main form meets it: the input
// is the file's content; the ten places are read and the check value tested.
// A failed open and a reading error kept for the next open are the reader's
// own EInOutError; anything else that escapes is a fault.

#include <cstddef>
#include <cstdint>

#include "game/records/records_reading.h"
#include "rtl/in_out_error.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/fuzz_data_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static rtl::testing::FuzzDataFolder folder;
    folder.ReadAs("res.zel", {data, size}, [] {
        try {
            zel::ReadAndCheckRecords();
        } catch (const rtl::EInOutError&) {
        }
    });
    // A kept error would otherwise meet the next input's open.
    rtl::ClearKeptInOutError();
    return 0;
}
