#pragma once

// A main form on SDL's dummy drivers: a clock the test steps, message boxes
// recorded, a scripted keyboard and joystick, and the text layer recorded
// instead of drawn. Every global of the game starts from its program-start
// value and is put back afterwards.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/tests/test_music.h"
#include "game/text_output.h"
#include "platform/core/clock.h"
#include "platform/forms/application.h"
#include "platform/forms/message_boxes.h"
#include "platform/forms/tests/headless_application.h"
#include "platform/input/tests/fake_joystick.h"
#include "platform/sound/tests/sound_fixtures.h"

namespace zel::testing {

// One text the layer wrote.
struct DrawnText {
    std::string font;
    int size;
    platform::TColor color;
    int x, y;
    std::string text;
    bool operator==(const DrawnText&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DrawnText& t) {
    return out << '"' << t.text << "\" at (" << t.x << ", " << t.y << ") " << t.font << ' '
               << t.size << "pt #" << std::hex << t.color << std::dec;
}

class TextRecorder : public zel::TextOutput {
  public:
    void TextOut(const platform::TFont& font, int x, int y, std::string_view text) override {
        Texts.push_back({font.Name, font.Size, font.Color, x, y, std::string(text)});
        if (OnText) OnText();
    }
    void Release() override { ++Releases; }

    // The texts whose content is `text`.
    std::vector<DrawnText> WithText(std::string_view text) const {
        std::vector<DrawnText> found;
        for (const DrawnText& t : Texts)
            if (t.text == text) found.push_back(t);
        return found;
    }

    std::vector<DrawnText> Texts;
    int Releases = 0;
    std::function<void()> OnText;
};

// A mono 16-bit PCM RIFF WAVE file, enough for the music player.
inline std::vector<std::uint8_t> SilentWave(int milliseconds) {
    return platform::testing::MakeWave(11025, 16, milliseconds / 1000.0);
}

class SpineTest : public ::testing::Test {
  protected:
    SpineTest() {
        zel::ResetGlobalGameState();
        app = platform::testing::MakeHeadlessApplication(clock);
        app->SetMessageBoxes(&boxes);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        platform::InputSources input;
        input.keyboard = [](SDL_Scancode) { return false; };
        input.joystick = std::make_unique<platform::testing::FakeJoystick>(joystick);
        input.has_focus = [] { return true; };
        form = std::make_unique<zel::TMainForm>(*app, std::move(input));
        zel::MainForm = form.get();
        form->SetTextOutput(&texts);
    }

    ~SpineTest() override {
        zel::MainForm = nullptr;
        form.reset();
        app.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
        zel::ResetGlobalGameState();
    }

    // Opens the music player on a short silent file.
    void OpenMusic(int milliseconds = 2000) {
        folder = zel::testing::OpenTestMusic(form->Mp1,
                                             "zel_spine_" + std::to_string(++folders_made_) + "_",
                                             this, SilentWave(milliseconds));
    }

    // Runs the event loop's messages until `done` holds or `timeout_ms` have
    // passed on the real clock (the music plays in real time).
    bool PumpUntil(const std::function<bool()>& done, int timeout_ms) {
        for (int waited = 0; !done() && waited < timeout_ms; waited += 5) {
            app->ProcessMessages();
            SDL_Delay(5);
        }
        return done();
    }

    void Tick() { form->Timer1Timer(&form->Timer1); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) Tick();
    }
    // One frame as the frame timer runs it.
    void Frame(int lag_count = 16) { form->DXTimerTimer(&form->DXTimer, lag_count); }

    platform::SteppedClock clock;
    platform::MessageBoxRecorder boxes;
    std::shared_ptr<platform::testing::FakeJoystickState> joystick =
        std::make_shared<platform::testing::FakeJoystickState>();
    TextRecorder texts;
    std::filesystem::path folder;
    std::unique_ptr<platform::TApplication> app;
    std::unique_ptr<zel::TMainForm> form;

  private:
    static inline int folders_made_ = 0;
};

}  // namespace zel::testing
