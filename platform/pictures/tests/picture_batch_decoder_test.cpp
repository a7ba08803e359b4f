#include "platform/pictures/picture_batch_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/tests/thread_starts.h"
#include "platform/pictures/picture_errors.h"
#include "platform/pictures/tests/test_pictures.h"

namespace {

using platform::PictureBatchDecoder;
using platform::testing::BmpBytes;
using platform::testing::FilledSurface;
using platform::testing::JpegBytes;
using platform::testing::PixelAt;
using platform::testing::ThreadStarts;
using platform::testing::WriteFile;

// Many more files than cores, each of its own width, so a picture handed to
// the wrong place shows.
TEST(PictureBatchDecoder, HandsEachFileItsOwnPictureInListOrder) {
    platform::testing::ScratchFolder folder;
    std::vector<PictureBatchDecoder::File> files;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "p" + std::to_string(i) + (i % 2 ? ".jpg" : ".bmp");
        WriteFile(name,
                  i % 2 ? JpegBytes(i + 1, 3, 0x808080)
                        : BmpBytes(*FilledSurface(i + 1, 2, 0x010203 * i, SDL_PIXELFORMAT_BGR24)));
        files.push_back({name, static_cast<platform::TColor>(i)});
    }
    PictureBatchDecoder decoder(files);
    for (int i = 0; i < 40; ++i) {
        const platform::PreparedPicture prepared = decoder.Take(static_cast<std::size_t>(i));
        ASSERT_NE(prepared.picture.surface, nullptr);
        EXPECT_EQ(prepared.picture.surface->w, i + 1);
        EXPECT_EQ(prepared.picture.source_bits, 24);
        EXPECT_EQ(prepared.key, static_cast<platform::TColor>(i));
        EXPECT_EQ(prepared.mask.Width(), i + 1);
        if (i % 2 == 0) {
            EXPECT_EQ(PixelAt(*prepared.picture.surface, 0, 0),
                      0x010203u * static_cast<unsigned>(i));
        }
    }
}

class PictureBatchDecoderThreads : public ::testing::TestWithParam<ThreadStarts> {
  protected:
    void SetUp() override { platform::testing::LetThreadsStart(GetParam()); }
    void TearDown() override { platform::SetWorkerThreadStarter(nullptr); }

    platform::testing::ScratchFolder folder_;
};

// A missing or broken file is an error of its own turn: the pictures before
// it come as usual, and so do the ones after it, whether the pictures are
// decoded ahead or, with no thread to spare, on the caller's thread.
TEST_P(PictureBatchDecoderThreads, RaisesEachFilesErrorAtItsOwnTurn) {
    WriteFile("good.bmp", BmpBytes(*FilledSurface(2, 2, 0xFFFFFF, SDL_PIXELFORMAT_BGR24)));
    WriteFile("bad.jpg", {'n', 'o'});
    PictureBatchDecoder decoder({{"good.bmp"}, {"data\\missing.bmp"}, {"bad.jpg"}, {"good.bmp"}});
    EXPECT_EQ(decoder.Take(0).picture.surface->w, 2);
    EXPECT_THROW(decoder.Take(1), platform::EFOpenError);
    EXPECT_THROW(decoder.Take(2), platform::EJPEG);
    EXPECT_EQ(decoder.Take(3).picture.surface->w, 2);
}

INSTANTIATE_TEST_SUITE_P(Threads, PictureBatchDecoderThreads,
                         ::testing::Values(ThreadStarts::All, ThreadStarts::None));

// The loading stops at its first error; the files not taken are given up
// without waiting for them all.
TEST(PictureBatchDecoder, CanBeLeftBeforeEveryPictureIsTaken) {
    platform::testing::ScratchFolder folder;
    WriteFile("big.jpg", JpegBytes(400, 600, 0x204060));
    const std::vector<PictureBatchDecoder::File> files(200, {"big.jpg"});
    {
        PictureBatchDecoder decoder(files);
        EXPECT_EQ(decoder.Take(0).picture.surface->h, 600);
    }
    SUCCEED();
}

}  // namespace
