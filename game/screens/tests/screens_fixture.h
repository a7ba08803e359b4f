#pragma once

// The main form on a headless application with a stepped clock, recorded
// message boxes and a fresh random generator, its image list holding small
// pictures of every name the stars, panels and player ask for, a "Menu" wave
// and an opened music file. Frames are driven through the sprite engine's
// move pass, keys through the form's key handlers.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/screens/screen_panel.h"
#include "game/screens/star.h"
#include "game/tests/test_music.h"
#include "platform/core/clock.h"
#include "platform/core/sdl_handles.h"
#include "platform/forms/application.h"
#include "platform/forms/message_boxes.h"
#include "platform/forms/tests/headless_application.h"
#include "platform/pictures/picture_errors.h"
#include "platform/sound/tests/sound_fixtures.h"
#include "rtl/random.h"

namespace zel::testing {

// Virtual-key codes.
inline constexpr std::uint16_t kEnter = 13;
inline constexpr std::uint16_t kEscape = 27;
inline constexpr std::uint16_t kUp = 38;
inline constexpr std::uint16_t kDown = 40;
inline constexpr std::uint16_t kLeft = 37;

// A mono 8-bit PCM RIFF WAVE of `samples` samples of a tone at 8000 Hz.
inline std::vector<std::uint8_t> SquareWave(std::uint32_t samples) {
    return platform::testing::MakeWave(8000, 8, samples / 8000.0);
}

class ScreensTest : public ::testing::Test {
  protected:
    ScreensTest() : app_(platform::testing::MakeHeadlessApplication(clock_)) {
        app_->SetMessageBoxes(&boxes_);
        zel::ResetGlobalGameState();
        saved_random_ = rtl::ReplaceRandomGenerator(nullptr);
        form_ = std::make_unique<zel::TMainForm>(*app_);
        zel::MainForm = form_.get();
        AddPictures();
        form_->DXWaveList.Add("Menu", SquareWave(3000));
        OpenMusic();
    }

    ~ScreensTest() override {
        zel::MainForm = nullptr;
        form_.reset();
        rtl::ReplaceRandomGenerator(std::move(saved_random_));
        zel::ResetGlobalGameState();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    zel::TMainForm& Form() { return *form_; }
    platform::TApplication& App() { return *app_; }

    void CreatePermanentSprites() { form_->Button2Click(form_.get()); }

    // One move pass per frame; panels step once per frame whatever its length.
    void Frames(int count, int lag_ms = 16) {
        for (int i = 0; i < count; ++i) form_->DXSpriteEngine.Move(lag_ms);
    }

    // The panels follow the 301 stars in the order of their kinds.
    zel::TNSprite& Panel(int kind) {
        return dynamic_cast<zel::TNSprite&>(*form_->DXSpriteEngine.Items(300 + kind));
    }
    zel::TNewSprite& Star(int index) {
        return dynamic_cast<zel::TNewSprite&>(*form_->DXSpriteEngine.Items(index));
    }

    void KeyDown(std::uint16_t key) {
        std::uint16_t k = key;
        form_->FormKeyDown(form_.get(), k, {});
    }
    void KeyPress(std::string typed) { form_->FormKeyPress(form_.get(), typed); }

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
            item = form_->ImageList.Items.Find(name);
        } catch (const platform::EPictureCollectionError&) {
            item = &form_->ImageList.Items.Add(name, true, 0);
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

    void OpenMusic() {
        folder_ = zel::testing::OpenTestMusic(form_->Mp1, "zel_screens_", this, SquareWave(80000));
    }

    platform::SteppedClock clock_;
    platform::MessageBoxRecorder boxes_;
    std::unique_ptr<platform::TApplication> app_;
    std::unique_ptr<rtl::RandomGenerator> saved_random_;
    std::unique_ptr<zel::TMainForm> form_;
    std::filesystem::path folder_;
};

}  // namespace zel::testing
