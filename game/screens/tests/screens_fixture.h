#pragma once

// The headless game's main form with the handlers of screens and play
// connected, its image list holding small pictures of every name the stars,
// panels and player ask for, a "Menu" wave and an opened music file. Frames
// are driven through the sprite engine's move pass, keys through the form's
// key handlers.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/play/wave.h"
#include "game/screens/game_keys.h"
#include "game/screens/permanent_sprites.h"
#include "game/screens/screen_panel.h"
#include "game/screens/star.h"
#include "game/tests/headless_game.h"
#include "platform/core/sdl_handles.h"
#include "platform/input/virtual_keys.h"
#include "platform/pictures/picture_errors.h"
#include "platform/sound/tests/sound_fixtures.h"

namespace zel::testing {

// A mono 8-bit PCM RIFF WAVE of `samples` samples of a tone at 8000 Hz.
inline std::vector<std::uint8_t> SquareWave(std::uint32_t samples) {
    return platform::testing::MakeWave(8000, 8, samples / 8000.0);
}

class ScreensTest : public ::testing::Test, public HeadlessGame {
  protected:
    ScreensTest() : HeadlessGame("zel_screens_") {
        zel::ConnectGameKeys(*main);
        zel::ConnectPermanentSprites(*main);
        zel::ConnectWaveCommand(*main);
        AddPictures();
        main->DXWaveList.Add("Menu", SquareWave(3000));
        OpenMusic(SquareWave(80000));
    }

    zel::TMainForm& Form() { return *main; }
    platform::TApplication& App() { return *app; }

    void CreatePermanentSprites() { main->Button2Click(main.get()); }

    // One move pass per frame; panels step once per frame whatever its length.
    void Frames(int count, int lag_ms = 16) {
        for (int i = 0; i < count; ++i) main->DXSpriteEngine.Move(lag_ms);
    }

    // The panels follow the 301 stars in the order of their kinds.
    zel::TNSprite& Panel(int kind) {
        return dynamic_cast<zel::TNSprite&>(*main->DXSpriteEngine.Items(300 + kind));
    }
    zel::TNewSprite& Star(int index) {
        return dynamic_cast<zel::TNewSprite&>(*main->DXSpriteEngine.Items(index));
    }

    void KeyDown(std::uint16_t key) {
        std::uint16_t k = key;
        main->FormKeyDown(main.get(), k, {});
    }
    void KeyPress(std::string typed) { main->FormKeyPress(main.get(), typed); }

    // Sets the state and lets the panels take one frame in it.
    void EnterState(zel::TGameState state, int frames = 1) {
        zel::GameState = state;
        Frames(frames);
    }

    // Sizes that differ by name, so a test sees which picture gave a size.
    static constexpr int kPanelWidth = 800, kPanelHeight = 80;
    static constexpr int kScreenWidth = 400, kScreenHeight = 600;
    static constexpr int kStarSize = 3;
    static constexpr int kPlayerWidth = 60, kPlayerHeight = 30;
    static constexpr int kRb1Height = 590, kLvl1Height = 580, kRm1Height = 570, kRb4Height = 560;

  private:
    void AddPicture(const std::string& name, int width, int height) {
        platform::TPictureCollectionItem* item = nullptr;
        try {
            item = main->ImageList.Items.Find(name);
        } catch (const platform::EPictureCollectionError&) {
            item = &main->ImageList.Items.Add(name, true, 0);
        }
        platform::SurfacePtr picture(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
        SDL_FillRect(picture.get(), nullptr, 0xFFFFFF);
        item->SetPicture(std::move(picture));
    }

    void AddPictures() {
        AddPicture("Star", kStarSize, kStarSize);
        for (const char* name : {"Panel1", "Panel2", "panel3"})
            AddPicture(name, kPanelWidth, kPanelHeight);
        AddPicture("Player2", kPlayerWidth, kPlayerHeight);
        AddPicture("rb1", kScreenWidth, kRb1Height);
        AddPicture("lvl1", kScreenWidth, kLvl1Height);
        AddPicture("rm1", kScreenWidth, kRm1Height);
        AddPicture("rb4", kScreenWidth, kRb4Height);
        for (const char* name :
             {"Q1", "rm2", "rm3", "rm4", "rm5", "rm6", "rb2", "rb3", "rb5", "lvl2", "Au1", "Read"})
            AddPicture(name, kScreenWidth, kScreenHeight);
    }
};

}  // namespace zel::testing
