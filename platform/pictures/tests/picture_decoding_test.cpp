#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/pictures/bmp_decoder.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/picture_errors.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/picture_size_limit.h"
#include "platform/pictures/tests/test_pictures.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/non_regular_files.h"
#include "rtl/tests/working_folder.h"

namespace {

using platform::testing::BmpBytes;
using platform::testing::Bytes;
using platform::testing::FilledSurface;
using platform::testing::JpegBytes;
using platform::testing::PixelAt;
using platform::testing::PutPixel;
using rtl::testing::NonRegularFile;

TEST(BmpDecoding, KeepsSizeColoursAndFormatOfTheFile) {
    for (const std::uint32_t format : {SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_INDEX8}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        auto source = FilledSurface(5, 3, 0x040A68, format);
        PutPixel(*source, 4, 2, 0xFFFFFF);
        const auto picture = platform::DecodeBmp(BmpBytes(*source));
        EXPECT_EQ(picture->w, 5);
        EXPECT_EQ(picture->h, 3);
        EXPECT_EQ(picture->format->BitsPerPixel, SDL_BITSPERPIXEL(format));
        EXPECT_EQ(PixelAt(*picture, 0, 0), 0x040A68u);
        EXPECT_EQ(PixelAt(*picture, 4, 2), 0xFFFFFFu);
    }
}

TEST(JpegDecoding, DecodesStraightIntoTheDrawnFormOfTheSameSize) {
    const auto picture = platform::DecodeJpeg(JpegBytes(17, 9, 0xC83214));
    EXPECT_EQ(picture->w, 17);
    EXPECT_EQ(picture->h, 9);
    EXPECT_EQ(picture->format->format, platform::kDrawnPictureFormat);
    const std::uint32_t centre = PixelAt(*picture, 8, 4);
    EXPECT_NEAR(int(centre >> 16), 0xC8, 3);
    EXPECT_NEAR(int(centre >> 8 & 0xFF), 0x32, 3);
    EXPECT_NEAR(int(centre & 0xFF), 0x14, 3);
}

// Every picture is held in the drawn form, and remembers the depth of its
// file, which decides whether two pictures can be compared pixel by pixel.
TEST(PictureDecoding, BringsEveryKindIntoTheDrawnFormKeepingTheFilesDepth) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool jpeg;
        int source_bits;
    };
    const auto keyed = [](std::uint32_t format) {
        auto source = FilledSurface(5, 3, 0x040A68, format);
        PutPixel(*source, 4, 2, 0xFFFFFF);
        return BmpBytes(*source);
    };
    const Case cases[] = {
        {"24-bit bitmap", keyed(SDL_PIXELFORMAT_BGR24), false, 24},
        {"8-bit bitmap", keyed(SDL_PIXELFORMAT_INDEX8), false, 8},
        {"JPEG picture", JpegBytes(5, 3, 0x040A68), true, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::DecodedPicture picture = platform::DecodePicture(c.bytes, c.jpeg);
        ASSERT_NE(picture.surface, nullptr);
        EXPECT_EQ(picture.surface->format->format, platform::kDrawnPictureFormat);
        EXPECT_EQ(picture.source_bits, c.source_bits);
        if (!c.jpeg) {
            EXPECT_EQ(PixelAt(*picture.surface, 0, 0), 0x040A68u);
            EXPECT_EQ(PixelAt(*picture.surface, 4, 2), 0xFFFFFFu);
        }
    }
}

Bytes Truncated(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// Bad data never crashes or ends the process: each case is an exception
// carrying a message the error box can show.
TEST(PictureDecoding, BadDataRaisesTheDecodersError) {
    auto bmp = [] { return BmpBytes(*FilledSurface(40, 30, 0x102030, SDL_PIXELFORMAT_BGR24)); };
    auto jpeg = [] { return JpegBytes(64, 48, 0x102030); };
    const Bytes garbage{'G', 'A', 'R', 'B', 'A', 'G', 'E', '!', 0, 1, 2, 3};
    struct Case {
        const char* name;
        std::function<void()> decode;
        std::string message;
    };
    const Case cases[] = {
        {"bmp garbage", [&] { platform::DecodeBmp(garbage); }, "Bitmap image is not valid"},
        {"bmp truncated", [&] { platform::DecodeBmp(Truncated(bmp())); },
         "Bitmap image is not valid"},
        {"bmp empty", [&] { platform::DecodeBmp({}); }, "Bitmap image is not valid"},
        {"bmp holding a jpeg", [&] { platform::DecodeBmp(jpeg()); }, "Bitmap image is not valid"},
        {"jpeg garbage", [&] { platform::DecodeJpeg(garbage); },
         "Not a JPEG file: starts with 0x47 0x41"},
        {"jpeg truncated", [&] { platform::DecodeJpeg(Truncated(jpeg())); },
         "Premature end of JPEG file"},
        {"jpeg empty", [&] { platform::DecodeJpeg({}); }, "Empty input file"},
        {"jpeg holding a bmp", [&] { platform::DecodeJpeg(bmp()); },
         "Not a JPEG file: starts with 0x42 0x4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.decode();
            ADD_FAILURE() << "decoded";
        } catch (const platform::EJPEG& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(std::string(c.name).substr(0, 4), "jpeg");
        } catch (const platform::EInvalidGraphic& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(std::string(c.name).substr(0, 3), "bmp");
        }
    }
}

void PutLittleEndian(Bytes& bytes, std::size_t at, std::int64_t value, int size = 4) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A bitmap whose header declares another size than its pixels have.
Bytes BmpDeclaring(Bytes bmp, std::int32_t width, std::int32_t height) {
    PutLittleEndian(bmp, 18, width);
    PutLittleEndian(bmp, 22, height);
    return bmp;
}

// A JPEG whose frame header declares another size than it was made with.
Bytes JpegDeclaring(Bytes jpeg, int width, int height) {
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of a baseline frame
            jpeg[i + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[i + 6] = static_cast<unsigned char>(height);
            jpeg[i + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[i + 8] = static_cast<unsigned char>(width);
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header");
}

// The address space the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// How much the child of DecodeInLimitedChild may allocate.
constexpr std::size_t kChildMemory = 256u << 20;

// SDL's own allocation functions, and the largest block it has been asked
// for since WatchSdlAllocations. SDL gives up quietly on a block it cannot
// have, with the same error as for a bad picture, so the request itself is
// what tells whether a picture was refused before anything was allocated.
SDL_malloc_func sdl_malloc;
SDL_calloc_func sdl_calloc;
SDL_realloc_func sdl_realloc;
SDL_free_func sdl_free;
std::size_t largest_sdl_request = 0;

void* WatchedMalloc(std::size_t size) {
    largest_sdl_request = std::max(largest_sdl_request, size);
    return sdl_malloc(size);
}
void* WatchedCalloc(std::size_t count, std::size_t size) {
    largest_sdl_request = std::max(largest_sdl_request, count * size);
    return sdl_calloc(count, size);
}
void* WatchedRealloc(void* block, std::size_t size) {
    largest_sdl_request = std::max(largest_sdl_request, size);
    return sdl_realloc(block, size);
}

void WatchSdlAllocations() {
    SDL_GetMemoryFunctions(&sdl_malloc, &sdl_calloc, &sdl_realloc, &sdl_free);
    SDL_SetMemoryFunctions(WatchedMalloc, WatchedCalloc, WatchedRealloc, sdl_free);
}

// Runs a decoding in a child whose address space may grow by kChildMemory
// at most. Its result is the error's message or the size decoded, followed
// by what SDL was asked for when that was more than the child may have.
rtl::testing::ChildOutcome DecodeInLimitedChild(
    const std::function<platform::DecodedPicture()>& decode,
    std::chrono::milliseconds time_limit = std::chrono::seconds(10)) {
    return rtl::testing::RunInChild(
        [&decode] {
            const rlimit limit{AddressSpaceInUse() + kChildMemory, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) return std::string("no limit");
            WatchSdlAllocations();
            std::string outcome;
            try {
                const platform::DecodedPicture picture = decode();
                outcome =
                    std::to_string(picture.surface->w) + " x " + std::to_string(picture.surface->h);
            } catch (const std::exception& e) {
                outcome = e.what();
            }
            if (largest_sdl_request > kChildMemory)
                outcome +=
                    " after asking SDL for " + std::to_string(largest_sdl_request) + " bytes";
            return outcome;
        },
        time_limit);
}

// A header may declare more than any display could show, in a file of a few
// bytes; the decoders refuse it with their error for an invalid picture
// before allocating anything of that size.
TEST(PictureDecoding, RefusesADeclaredSizeTooBigBeforeAllocatingIt) {
    const Bytes small_bmp = BmpBytes(*FilledSurface(16, 16, 0x102030, SDL_PIXELFORMAT_BGR24));
    const Bytes small_jpeg = JpegBytes(8, 8, 0x102030);
    const auto complete_bmp = [](int width, int height, std::uint32_t format) {
        return BmpBytes(*FilledSurface(width, height, 0x102030, format));
    };
    struct Case {
        const char* name;
        Bytes bytes;
        bool jpeg;
        const char* outcome;  // the error's message, or the size decoded
    };
    const Case cases[] = {
        {"bmp of 1 KB declaring 30000 x 30000", BmpDeclaring(small_bmp, 30000, 30000), false,
         "Bitmap image is not valid"},
        {"bmp of 8193 x 1", complete_bmp(8193, 1, SDL_PIXELFORMAT_BGR24), false,
         "Bitmap image is not valid"},
        {"bmp of 1 x 8193 rows top down",
         BmpDeclaring(complete_bmp(1, 8193, SDL_PIXELFORMAT_BGR24), 1, -8193), false,
         "Bitmap image is not valid"},
        {"bmp of 4001 x 4000 pixels", complete_bmp(4001, 4000, SDL_PIXELFORMAT_INDEX8), false,
         "Bitmap image is not valid"},
        {"bmp of 8192 x 1", complete_bmp(8192, 1, SDL_PIXELFORMAT_BGR24), false, "8192 x 1"},
        {"jpeg of 540 bytes declaring 63016 x 63262", JpegDeclaring(small_jpeg, 63016, 63262), true,
         "JPEG image is too big (63016 x 63262 pixels)"},
        {"jpeg of 8193 x 8", JpegBytes(8193, 8, 0x102030), true,
         "JPEG image is too big (8193 x 8 pixels)"},
        {"jpeg of 8192 x 8", JpegBytes(8192, 8, 0x102030), true, "8192 x 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome =
            DecodeInLimitedChild([&c] { return platform::DecodePicture(c.bytes, c.jpeg); });
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.result, c.outcome);
    }
}

// A bitmap with the first, 12-byte header: sides of unsigned 16 bits, and
// 3-byte palette entries. Without `pixels` the file ends after the header,
// as a file of a few bytes that asks for a huge picture does.
Bytes OldHeaderBmp(int width, int height, int bits, bool pixels) {
    const std::size_t palette = bits <= 8 ? 3u << bits : 0;
    const std::size_t row = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t offset = 14 + 12 + palette;
    Bytes bmp(pixels ? offset + row * height : 26);
    bmp[0] = 'B';
    bmp[1] = 'M';
    PutLittleEndian(bmp, 2, static_cast<std::int64_t>(bmp.size()));
    PutLittleEndian(bmp, 10, static_cast<std::int64_t>(offset));
    PutLittleEndian(bmp, 14, 12);
    PutLittleEndian(bmp, 18, width, 2);
    PutLittleEndian(bmp, 20, height, 2);
    PutLittleEndian(bmp, 22, 1, 2);  // planes
    PutLittleEndian(bmp, 24, bits, 2);
    return bmp;
}

// SDL reads the old header's sides as unsigned numbers, so the size check
// does too: read as signed, 65535 would be -1 and 63488 -2048, and pass.
TEST(PictureDecoding, ReadsTheOldBitmapHeadersSidesUnsigned) {
    struct Size {
        int width, height;
        bool pixels;
        const char* outcome;
    };
    const Size sizes[] = {
        {65535, 65535, false, "Bitmap image is not valid"},
        {63488, 63488, false, "Bitmap image is not valid"},
        {8192, 1, true, "8192 x 1"},
    };
    for (const int bits : {1, 4, 8, 24}) {
        for (const Size& size : sizes) {
            SCOPED_TRACE(std::to_string(bits) + " bits, " + std::to_string(size.width) + " x " +
                         std::to_string(size.height));
            const Bytes bmp = OldHeaderBmp(size.width, size.height, bits, size.pixels);
            const auto outcome =
                DecodeInLimitedChild([&bmp] { return platform::DecodePicture(bmp, false); });
            ASSERT_TRUE(outcome.finished);
            EXPECT_EQ(outcome.result, size.outcome);
        }
    }
}

// Each scan of a progressive picture makes the decoder go over the whole
// picture again. A picture of a hundred scans, ten times what encoders
// write, still decodes; one of more is refused, and quickly: thousands of
// scans would take seconds, which the time limit catches.
TEST(JpegDecoding, RefusesAProgressivePictureOfMoreThan100Scans) {
    using platform::testing::ManyScanJpegBytes;
    const char* const too_many = "JPEG image has too many scans (more than 100)";
    struct Case {
        const char* name;
        Bytes bytes;
        const char* outcome;
    };
    const Case cases[] = {
        {"100 scans", ManyScanJpegBytes(64, 48, 100), "64 x 48"},
        {"101 scans", ManyScanJpegBytes(64, 48, 101), too_many},
        {"every coefficient refined bit by bit", ManyScanJpegBytes(64, 48), too_many},
        {"20,012 scans of 2048 x 1024",
         platform::testing::WithLastScanRepeated(ManyScanJpegBytes(2048, 1024, 12), 20000),
         too_many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = DecodeInLimitedChild(
            [&c] { return platform::DecodePicture(c.bytes, true); }, std::chrono::seconds(2));
        ASSERT_TRUE(outcome.finished) << "still decoding after 2 s";
        EXPECT_EQ(outcome.result, c.outcome);
    }
}

class PictureFiles : public ::testing::Test {
  protected:
    rtl::testing::WorkingFolder folder_{false};
};

TEST_F(PictureFiles, ChoosesTheDecoderByExtensionAndMapsTheLiteral) {
    platform::testing::WriteFile("data/All_bmp/Bon11.BMP",
                                 BmpBytes(*FilledSurface(3, 2, 0xFF0000)));
    platform::testing::WriteFile("data/all_jpg/rm1x.jpg", JpegBytes(8, 6, 0x00FF00));
    platform::testing::WriteFile("data/all_jpg/intro.JPEG", JpegBytes(4, 4, 0x0000FF));
    EXPECT_EQ(platform::LoadPicture("data\\all_bmp\\bon11.bmp")->w, 3);
    EXPECT_EQ(platform::LoadPicture("data\\ALL_JPG\\RM1X.JPG")->w, 8);
    EXPECT_EQ(platform::LoadPicture("data\\all_jpg\\intro.jpeg")->w, 4);
}

TEST_F(PictureFiles, ContentOfTheOtherKindIsADecodingError) {
    platform::testing::WriteFile("a.bmp", JpegBytes(8, 6, 0));
    platform::testing::WriteFile("b.jpg", BmpBytes(*FilledSurface(3, 2, 0)));
    EXPECT_THROW(platform::LoadPicture("a.bmp"), platform::EInvalidGraphic);
    EXPECT_THROW(platform::LoadPicture("b.jpg"), platform::EJPEG);
}

// A picture file is read no further than the largest picture can be: a
// bitmap followed by hundreds of megabytes of zeros (a sparse file) is
// refused before it is read, in a child that could not hold it.
TEST_F(PictureFiles, FileLargerThanAnyPictureIsRefusedBeforeItIsRead) {
    const Bytes bmp = BmpBytes(*FilledSurface(800, 600, 0x102030, SDL_PIXELFORMAT_BGR24));
    const std::string too_large = "Cannot open file \"data\\all_bmp\\bon11.bmp\". File too large";
    struct Case {
        const char* name;
        std::uintmax_t size;
        std::string outcome;
    };
    const Case cases[] = {
        {"600 MB", std::uintmax_t{600} << 20, too_large},
        {"one byte over the limit", platform::kLargestPictureFileBytes + 1, too_large},
        {"at the limit", platform::kLargestPictureFileBytes, "800 x 600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::WriteFile("data/all_bmp/bon11.bmp", bmp);
        std::filesystem::resize_file("data/all_bmp/bon11.bmp", c.size);
        const auto outcome = DecodeInLimitedChild(
            [] { return platform::DecodePictureFile("data\\all_bmp\\bon11.bmp"); });
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.result, c.outcome);
    }
}

TEST_F(PictureFiles, FileThatCannotBeOpenedNamesThePath) {
    try {
        platform::LoadPicture("data\\all_bmp\\bon11.bmp");
        ADD_FAILURE() << "loaded";
    } catch (const platform::EFOpenError& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot open file \"data\\all_bmp\\bon11.bmp\". No such file or directory");
    }
}

class NotAPictureFile : public ::testing::TestWithParam<NonRegularFile> {
  protected:
    rtl::testing::WorkingFolder folder_{false};
};

// A FIFO, a device, a socket or a folder in place of a picture is refused at
// once, like a file that cannot be opened, instead of holding the loading.
TEST_P(NotAPictureFile, IsRefusedWithoutWaiting) {
    std::filesystem::create_directories("data/all_bmp");
    ASSERT_TRUE(rtl::testing::MakeNonRegularFile(GetParam(), "data/all_bmp/bon11.bmp"));
    const auto outcome = rtl::testing::RunInChild([] {
        try {
            platform::LoadPicture("data\\all_bmp\\bon11.bmp");
        } catch (const platform::EFOpenError& e) {
            return std::string(e.what());
        }
        return std::string("loaded");
    });
    ASSERT_TRUE(outcome.finished) << "the open waited";
    EXPECT_EQ(outcome.result, "Cannot open file \"data\\all_bmp\\bon11.bmp\". Permission denied");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAPictureFile,
                         ::testing::Values(NonRegularFile::Fifo, NonRegularFile::LinkToDevZero,
                                           NonRegularFile::LinkToDevNull, NonRegularFile::Socket,
                                           NonRegularFile::Folder));

TEST_F(PictureFiles, UnknownExtensionIsRefusedBeforeOpening) {
    try {
        platform::LoadPicture("data\\all_png\\missing.png");
        ADD_FAILURE() << "loaded";
    } catch (const platform::EInvalidGraphic& e) {
        EXPECT_EQ(e.what(), std::string("Unknown picture file extension (.png)"));
    }
}

}  // namespace
