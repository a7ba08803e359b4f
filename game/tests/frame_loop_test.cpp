/*
 * Runs frames of the main form's frame timer with a sprite and a text layer that both write into
 * one shared log, so the order of move, draw and text output can be checked. Frames run either
 * directly with a chosen lag count or through an event pass on the stepped clock, where the
 * elapsed milliseconds become the lag count.
 */
#include <stdexcept>

#include "game/tests/spine_fixture.h"
#include "platform/sprites/sprite.h"

namespace zel::testing {
namespace {

// A sprite that writes what happens to it into the test's log.
class LoggingSprite : public platform::TSprite {
  public:
    // Keeps a reference to the test's log, so that log must outlive any move or draw call, and
    // gives the sprite a 10 x 10 size.
    explicit LoggingSprite(std::vector<std::string>& log) : log_(log) {
        Width = 10;
        Height = 10;
    }
    void Advance(int MoveCount) override {
        log_.push_back("move " + std::to_string(MoveCount));
        // The move is logged before the throw, which is how the error test sees exactly one entry
        // from the frame that failed.
        if (ThrowOnMove) throw std::runtime_error("Image 'nothing' not found");
        if (DieOnMove) MarkDead();
    }
    bool DieOnMove = false;
    bool ThrowOnMove = false;

  protected:
    // A sprite's part of the draw: it lists what it shows, the engine draws it.
    void ListDrawing(std::vector<platform::TDrawnPicture>&) const override {
        log_.push_back("draw");
    }

  private:
    std::vector<std::string>& log_;
};

class FrameLoopTest : public SpineTest {
  protected:
    FrameLoopTest() {
        // Routing each text the layer writes into the same log lets the tests check that text
        // comes after the sprite's move and draw.
        texts.OnText = [this] { log.push_back("text"); };
        sprite = form->DXSpriteEngine.Create<LoggingSprite>(log);
    }
    std::vector<std::string> log;
    LoggingSprite* sprite;
};

TEST_F(FrameLoopTest, FrameIsSkippedWholeWhileTheDisplayCannotDraw) {
    ASSERT_FALSE(form->DXDraw.CanDraw());
    Frame();
    // A frame skipped while the display cannot draw neither moves, draws or writes text, nor
    // releases the text layer.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(texts.Releases, 0);

    form->DXDraw.Initialize();
    form->DXDraw.Finalize();
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(FrameLoopTest, FrameMovesThenDrawsTheSpritesThenTheTextLayer) {
    form->DXDraw.Initialize();
    zel::GameOptions[zel::FpsOff] = 1;
    zel::GameState = zel::gsPlaying;
    Frame(23);
    const std::vector<std::string> expected = {"move 23", "draw", "text", "text",
                                               "text",    "text", "text", "text"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(texts.Releases, 1);
}

TEST_F(FrameLoopTest, SpriteMarkedDeadInTheMoveIsGoneBeforeTheDraw) {
    form->DXDraw.Initialize();
    sprite->DieOnMove = true;
    Frame();
    EXPECT_EQ(form->DXSpriteEngine.Count(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "draw"), 0);
}

TEST_F(FrameLoopTest, FramesBackSurfaceIsClearedToBlack) {
    form->DXDraw.Initialize();
    SDL_Surface* surface = form->DXDraw.Surface();
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 10, 10));
    Frame();
    // The channels start at 1, so their sum is 0 only if the pixel that was read really is black.
    Uint8 r = 1, g = 1, b = 1;
    SDL_LockSurface(surface);
    const Uint32 pixel = *static_cast<const Uint32*>(surface->pixels);
    SDL_UnlockSurface(surface);
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
}

TEST_F(FrameLoopTest, FramesRunOnTheSteppedClockWithTheirLagCount) {
    form->DXDraw.Initialize();
    // The first pass sets the clock's starting point, so only the 35 ms advanced after it become
    // the next frame's lag count.
    app->RunPass(false);
    log.clear();
    clock.AdvanceMilliseconds(35);
    app->RunPass(false);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "move 35");
}

TEST_F(FrameLoopTest, ErrorInAFrameIsShownAndTheNextFrameRunsAgain) {
    form->DXDraw.Initialize();
    app->RunPass(false);
    sprite->ThrowOnMove = true;
    log.clear();
    clock.AdvanceMilliseconds(10);
    app->RunPass(false);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    // The exception's message comes back in a message box with a full stop added.
    EXPECT_EQ(boxes.Shown[0].Text, "Image 'nothing' not found.");
    EXPECT_EQ(log, std::vector<std::string>{"move 10"});  // the rest of that frame did not run

    sprite->ThrowOnMove = false;
    clock.AdvanceMilliseconds(10);
    app->RunPass(false);
    EXPECT_EQ(log.back(), "text");
}

// With both timers off (the result dialog up) no frame runs, yet a window
// uncovered must get its picture back: the last frame, shown once, with none
// of a frame's rules run.
TEST_F(FrameLoopTest, AnExposeWhileNoFrameRunsPresentsTheLastFrameOnce) {
    form->DXDraw.Initialize();
    Frame();
    form->DXTimer.SetEnabled(false);
    form->Timer1.SetEnabled(false);
    log.clear();
    const std::uint64_t presents = form->DXDraw.Presents();
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = form->WindowId();
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    clock.AdvanceMilliseconds(200);
    app->RunPass(false);
    EXPECT_EQ(form->DXDraw.Presents(), presents + 1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace zel::testing
