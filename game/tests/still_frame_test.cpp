#include <functional>

#include "game/tests/spine_fixture.h"
#include "platform/pictures/picture_collection_item.h"
#include "platform/sprites/image_sprite.h"

namespace zel::testing {
namespace {

// A filled square picture in the display's format.
platform::SurfacePtr Square(Uint8 r, Uint8 g, Uint8 b) {
    platform::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, r, g, b));
    return surface;
}

// Frames of the game on the display's own canvas, where a frame that would
// draw what the back surface holds already is not drawn again. Whatever
// changes, the back surface must hold what a full redraw gives.
class StillFrameTest : public SpineTest {
  protected:
    StillFrameTest() {
        form->SetTextOutput(nullptr);
        zel::GameOptions[zel::FpsOff] = 1;
        zel::GameState = zel::gsMenu;
        Initialize();
        red.SetPicture(Square(200, 0, 0));
        green.SetPicture(Square(0, 200, 0));
        first = form->DXSpriteEngine.Create<platform::TImageSprite>();
        second = form->DXSpriteEngine.Create<platform::TImageSprite>();
        for (platform::TImageSprite* sprite : {first, second}) {
            sprite->Width = sprite->Height = 20;
            sprite->X = 300;
            sprite->Y = 200;
        }
        first->ImageItem = &red;
        second->ImageItem = &green;
        second->X = 310;
    }

    void Initialize() {
        form->DXDraw.Initialize();
        for (platform::TPictureCollectionItem* item : {&red, &green})
            item->BuildDisplaySurface(form->DXDraw.Surface()->format->format);
    }

    std::vector<Uint8> BackSurface() const {
        const SDL_Surface* surface = form->DXDraw.Surface();
        const auto* pixels = static_cast<const Uint8*>(surface->pixels);
        return {pixels, pixels + static_cast<std::size_t>(surface->pitch) *
                                     static_cast<std::size_t>(surface->h)};
    }

    // The back surface after a frame drawn whole: on a display set up anew
    // nothing of the frames before is kept.
    std::vector<Uint8> FullRedraw() {
        Initialize();
        Frame();
        return BackSurface();
    }

    platform::TPictureCollectionItem red{"red", false, 0};
    platform::TPictureCollectionItem green{"green", false, 0};
    platform::TImageSprite* first;
    platform::TImageSprite* second;
};

TEST_F(StillFrameTest, StillFramesKeepThePictureAndAreNotPresentedAgain) {
    Frame();
    const std::vector<Uint8> drawn = BackSurface();
    const std::uint64_t presents = form->DXDraw.Presents();
    const std::uint64_t skipped = form->DXDraw.SkippedPresents();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(form->DXDraw.Presents(), presents);
    EXPECT_EQ(form->DXDraw.SkippedPresents(), skipped + 5);
    EXPECT_EQ(BackSurface(), drawn);
    EXPECT_EQ(BackSurface(), FullRedraw());

    // A still frame is neither cleared nor drawn again: a mark left on the
    // back surface outlives it, where a redraw would put the pixel back.
    Frame();
    auto* mark = static_cast<Uint8*>(form->DXDraw.Surface()->pixels);
    const Uint8 marked = static_cast<Uint8>(*mark ^ 0xFF);
    *mark = marked;
    Frame();
    EXPECT_EQ(*mark, marked);
}

// Each change shows at the next frame, exactly as a full redraw draws it.
TEST_F(StillFrameTest, AnyChangeOfTheFrameIsDrawnAsAFullRedrawDrawsIt) {
    struct Change {
        const char* what;
        std::function<void()> make;
        bool visible;  // false: the picture stays, but the back surface was made anew
    };
    const std::vector<Change> changes = {
        {"moved by a pixel", [&] { first->X += 1; }, true},
        {"drawn in another order", [&] { second->SetZ(5); }, true},
        {"the same item given a new picture", [&] { red.SetPicture(Square(0, 0, 200)); }, true},
        {"another picture", [&] { first->ImageItem = &green; }, true},
        {"off the screen", [&] { second->X = 900; }, true},
        {"a text changed", [&] { zel::RecordScores[1] = 12345; }, true},
        {"a text moved", [&] { zel::RecordsX += 1; }, true},
        {"the display set up anew", [&] { Initialize(); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Frame();
        Frame();
        const std::vector<Uint8> before = BackSurface();
        const std::uint64_t presents = form->DXDraw.Presents();
        change.make();
        Frame();
        const std::vector<Uint8> after = BackSurface();
        EXPECT_EQ(after != before, change.visible);
        EXPECT_EQ(form->DXDraw.Presents(), presents + 1);
        EXPECT_EQ(after, FullRedraw());
    }
}

}  // namespace
}  // namespace zel::testing
