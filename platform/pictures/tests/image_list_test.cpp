#include "platform/pictures/image_list.h"

#include <gtest/gtest.h>

#include "platform/core/tests/thread_starts.h"
#include "platform/pictures/picture_errors.h"
#include "platform/pictures/tests/test_pictures.h"
#include "rtl/tests/working_folder.h"

namespace {

using platform::TDXImageList;
using platform::testing::FilledSurface;
using platform::testing::PixelAt;
using platform::testing::ThreadStarts;

TEST(ImageList, FindsNamesWithoutRegardToCaseInListOrder) {
    TDXImageList list;
    auto& player = list.Items.Add("Player1");
    auto& q1 = list.Items.Add("Q1", false);
    auto& read = list.Items.Add("Read", true, 6818308);
    list.Items.Add("player1");  // a later item of the same name is never found
    EXPECT_EQ(list.Items.Find("player1"), &player);
    EXPECT_EQ(list.Items.Find("PLAYER1"), &player);
    EXPECT_EQ(list.Items.Find("q1"), &q1);
    EXPECT_EQ(list.Items.Find("read"), &read);
    ASSERT_EQ(list.Items.Count(), 4);
    EXPECT_EQ(&list.Items[1], &q1);
    EXPECT_FALSE(q1.Transparent());
    EXPECT_EQ(read.TransparentColor(), 6818308u);
}

TEST(ImageList, UnknownNameRaisesTheCollectionError) {
    TDXImageList list;
    list.Items.Add("Ufo1");
    try {
        list.Items.Find("Ufo4");
        ADD_FAILURE() << "found";
    } catch (const platform::EPictureCollectionError& e) {
        EXPECT_STREQ(e.what(), "Image 'Ufo4' not found");
    }
}

TEST(ImageList, FailedLoadKeepsThePictureTheItemHad) {
    rtl::testing::WorkingFolder folder{false};
    TDXImageList list;
    auto& item = list.Items.Add("bon11");
    item.SetPicture(FilledSurface(6, 5, 0xFFFFFF));
    platform::testing::WriteFile("bad.jpg", {'x', 'y'});
    EXPECT_THROW(item.LoadFromFile("data\\all_bmp\\bon11.bmp"), platform::EFOpenError);
    EXPECT_THROW(item.LoadFromFile("bad.jpg"), platform::EJPEG);
    EXPECT_EQ(item.Width(), 6);
    EXPECT_EQ(item.Height(), 5);
}

// The display surfaces are what the sprites blit: they must carry no alpha,
// be in the display's format, and be keyed and RLE-encoded only when the item
// is transparent.
TEST(ImageList, BuildsDisplaySurfacesInTheDisplayFormat) {
    for (const std::uint32_t display : {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_RGB565}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(display));
        TDXImageList list;
        auto& keyed = list.Items.Add("rm6", true, 0x680A04);
        auto& opaque = list.Items.Add("rm1", false);
        auto& empty = list.Items.Add("bos1");
        keyed.SetPicture(FilledSurface(2, 2, 0x040A68, SDL_PIXELFORMAT_ARGB8888));
        opaque.SetPicture(FilledSurface(2, 2, 0x000000, SDL_PIXELFORMAT_BGR24));
        EXPECT_EQ(keyed.DisplaySurface(), nullptr);  // not before the display initialises
        platform::SurfacePtr format_of{
            SDL_CreateRGBSurfaceWithFormat(0, 1, 1, SDL_BITSPERPIXEL(display), display)};
        list.BuildDisplaySurfaces(*format_of->format);

        for (auto* item : {&keyed, &opaque}) {
            SDL_Surface* surface = item->DisplaySurface();
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->format->format, display);
            EXPECT_EQ(surface->format->Amask, 0u);
            EXPECT_EQ(SDL_HasColorKey(surface), item->Transparent() ? SDL_TRUE : SDL_FALSE);
            EXPECT_EQ(SDL_HasSurfaceRLE(surface), item->Transparent() ? SDL_TRUE : SDL_FALSE);
        }
        Uint32 key = 0;
        SDL_GetColorKey(keyed.DisplaySurface(), &key);
        EXPECT_EQ(key, SDL_MapRGB(keyed.DisplaySurface()->format, 4, 10, 104));
        EXPECT_EQ(empty.DisplaySurface(), nullptr);

        // A picture set after the display initialised is drawn in its format.
        empty.SetPicture(FilledSurface(3, 1, 0xFF0000, SDL_PIXELFORMAT_BGR24));
        ASSERT_NE(empty.DisplaySurface(), nullptr);
        EXPECT_EQ(empty.DisplaySurface()->format->format, display);
        EXPECT_EQ(PixelAt(*empty.DisplaySurface(), 2, 0), 0xFF0000u);
    }
}

// However few conversion threads the system lets start, every item gets its
// display surface: the share of a thread that did not start is done by the
// caller.
TEST(ImageList, BuildsEveryDisplaySurfaceWhateverThreadsStart) {
    for (const ThreadStarts starts :
         {ThreadStarts::All, ThreadStarts::OnlyTheFirst, ThreadStarts::None}) {
        SCOPED_TRACE(::testing::PrintToString(starts));
        platform::testing::LetThreadsStart(starts);
        TDXImageList list;
        for (int i = 0; i < 40; ++i)
            list.Items.Add("p" + std::to_string(i)).SetPicture(FilledSurface(i + 1, 2, 0xFF0000));
        platform::SurfacePtr format_of{
            SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 16, SDL_PIXELFORMAT_RGB565)};
        list.BuildDisplaySurfaces(*format_of->format);
        for (int i = 0; i < 40; ++i) {
            SDL_Surface* surface = list.Items[i].DisplaySurface();
            ASSERT_NE(surface, nullptr) << i;
            EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGB565);
            EXPECT_EQ(surface->w, i + 1);
        }
    }
    platform::SetWorkerThreadStarter(nullptr);
}

// The picture is held once: a display in the drawn form draws the kept
// picture itself, one of another format a copy made from it, and every
// initialisation makes the display surfaces again from the kept picture, so
// going from 16 bits back to 32 loses no colour and keeps the key.
TEST(ImageList, EveryInitialisationRebuildsTheDisplaySurfacesFromTheKeptPicture) {
    TDXImageList list;
    auto& keyed = list.Items.Add("Read", true, 0x680A04);
    auto picture = FilledSurface(3, 1, 0x040A68, SDL_PIXELFORMAT_BGR24);
    platform::testing::PutPixel(*picture, 1, 0, 0x0B0D0F);  // not a 16-bit colour
    platform::testing::PutPixel(*picture, 2, 0, 0xFFFEFD);
    const platform::SurfacePtr original{SDL_DuplicateSurface(picture.get())};
    keyed.SetPicture(std::move(picture));
    const auto format_of = [](std::uint32_t format) {
        return platform::SurfacePtr{
            SDL_CreateRGBSurfaceWithFormat(0, 1, 1, SDL_BITSPERPIXEL(format), format)};
    };
    const std::uint32_t sequence[] = {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_RGB565,
                                      SDL_PIXELFORMAT_XRGB8888};
    SDL_Surface* drawn_form_surface = nullptr;
    for (const std::uint32_t display : sequence) {
        SCOPED_TRACE(SDL_GetPixelFormatName(display));
        list.BuildDisplaySurfaces(*format_of(display)->format);
        SDL_Surface* surface = keyed.DisplaySurface();
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->format->format, display);
        Uint32 key = 0;
        ASSERT_EQ(SDL_GetColorKey(surface, &key), 0);
        EXPECT_EQ(key, SDL_MapRGB(surface->format, 4, 10, 104));
        if (display == SDL_PIXELFORMAT_RGB565) {
            // The same 16-bit colours as SDL's own conversion.
            platform::SurfacePtr expected{SDL_ConvertSurfaceFormat(original.get(), display, 0)};
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(PixelAt(*surface, x, 0), PixelAt(*expected, x, 0)) << x;
        }
        // Drawn once, so the RLE encoding has been made, then read back.
        platform::SurfacePtr target{
            SDL_CreateRGBSurfaceWithFormat(0, 3, 1, SDL_BITSPERPIXEL(display), display)};
        SDL_FillRect(target.get(), nullptr, SDL_MapRGB(target->format, 255, 255, 255));
        SDL_BlitSurface(surface, nullptr, target.get(), nullptr);
        EXPECT_EQ(PixelAt(*target, 0, 0), 0xFFFFFFu);  // key colour left out
        if (display == SDL_PIXELFORMAT_XRGB8888) {
            EXPECT_EQ(PixelAt(*target, 1, 0), 0x0B0D0Fu);
            if (drawn_form_surface) {
                EXPECT_EQ(surface, drawn_form_surface) << "the kept picture is drawn itself";
            }
            drawn_form_surface = surface;
        }
    }
}

}  // namespace
