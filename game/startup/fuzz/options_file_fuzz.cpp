// The options file as the start-up meets it: the input is the file's
// content, read into GameOptions.

#include <cstddef>
#include <cstdint>

#include "game/startup/options_reading.h"
#include "rtl/tests/fuzz_data_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static rtl::testing::FuzzDataFolder folder;
    folder.ReadAs("opt.zel", {data, size}, [] { zel::ReadOptions(); });
    return 0;
}
