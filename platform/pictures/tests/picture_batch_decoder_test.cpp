#include "platform/pictures/picture_batch_decoder.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/core/tests/thread_starts.h"
#include "platform/pictures/picture_errors.h"
#include "platform/pictures/tests/test_pictures.h"
#include "rtl/tests/child_process.h"
#include "rtl/tests/non_regular_files.h"
#include "rtl/tests/working_folder.h"
#include "rtl/unique_fd.h"

namespace {

using platform::PictureBatchDecoder;
using platform::testing::BmpBytes;
using platform::testing::FilledSurface;
using platform::testing::JpegBytes;
using platform::testing::PixelAt;
using platform::testing::ThreadStarts;
using platform::testing::WriteFile;
using rtl::testing::NonRegularFile;

// Many more files than cores, each of its own width, so a picture handed to
// the wrong place shows.
TEST(PictureBatchDecoder, HandsEachFileItsOwnPictureInListOrder) {
    rtl::testing::WorkingFolder folder{false};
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

    rtl::testing::WorkingFolder folder_{false};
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

// The number of times a file of the working folder named `name` has been
// opened since Watch.
class OpenCounter {
  public:
    void Watch() {
        fd_.reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        ASSERT_TRUE(fd_);
        ASSERT_GE(::inotify_add_watch(fd_.get(), ".", IN_OPEN), 0);
    }
    int Opens(const std::string& name) const {
        int opens = 0;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t got; (got = ::read(fd_.get(), buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name == event->name) ++opens;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opens;
    }

  private:
    rtl::UniqueFd fd_;
};

// The loading stops at its first error; the decoder then gives up the files
// not yet taken, at once, with files in the batch that are not regular files
// and could hold an open for ever. Without a worker thread nothing is
// decoded ahead, so not one of the files left is opened.
TEST_P(PictureBatchDecoderThreads, CanBeLeftBeforeEveryPictureIsTaken) {
    WriteFile("good.bmp", BmpBytes(*FilledSurface(2, 2, 0xFFFFFF, SDL_PIXELFORMAT_BGR24)));
    WriteFile("big.jpg", JpegBytes(400, 600, 0x204060));
    std::vector<PictureBatchDecoder::File> files = {{"good.bmp"}};
    for (const NonRegularFile kind : {NonRegularFile::Fifo, NonRegularFile::LinkToDevZero,
                                      NonRegularFile::Socket, NonRegularFile::Folder}) {
        const std::string name = "not_a_file_" + std::to_string(files.size()) + ".bmp";
        ASSERT_TRUE(rtl::testing::MakeNonRegularFile(kind, name));
        files.push_back({name});
    }
    files.resize(files.size() + 200, {"big.jpg"});
    OpenCounter counter;
    counter.Watch();

    const auto outcome = rtl::testing::RunInChild([&] {
        std::string result;
        {
            PictureBatchDecoder decoder(files);
            result += std::to_string(decoder.Take(0).picture.surface->w);
            for (std::size_t i = 1; i <= 4; ++i) {
                try {
                    decoder.Take(i);
                } catch (const platform::EFOpenError&) {
                    result += " refused";
                }
            }
        }
        return result;
    });

    ASSERT_TRUE(outcome.finished) << "the decoder waited";
    EXPECT_EQ(outcome.result, "2 refused refused refused refused");
    if (GetParam() == ThreadStarts::None) {
        EXPECT_EQ(counter.Opens("big.jpg"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, PictureBatchDecoderThreads,
                         ::testing::Values(ThreadStarts::All, ThreadStarts::None));

}  // namespace
