#pragma once

// The headless game's main form with a scripted keyboard and joystick and
// the text layer recorded instead of drawn.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/tests/headless_game.h"
#include "game/text_output.h"
#include "platform/input/dx_input.h"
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

// A keyboard whose held keys and a joystick whose reading the test scripts,
// with the game always in the foreground.
struct ScriptedInput {
    platform::InputSources Sources() {
        platform::InputSources input;
        input.keyboard = [this](SDL_Scancode key) { return held.count(key) > 0; };
        input.joystick = std::make_unique<platform::testing::FakeJoystick>(joystick);
        input.has_focus = [] { return true; };
        return input;
    }

    std::set<SDL_Scancode> held;
    std::shared_ptr<platform::testing::FakeJoystickState> joystick =
        std::make_shared<platform::testing::FakeJoystickState>();
};

class SpineTest : public ::testing::Test, public ScriptedInput, public HeadlessGame {
  protected:
    SpineTest() : HeadlessGame("zel_spine_", Sources()) { form->SetTextOutput(&texts); }

    // Opens the music player on a short silent file.
    void OpenMusic(int milliseconds = 2000) { HeadlessGame::OpenMusic(SilentWave(milliseconds)); }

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

    // The spine's tests call the main form `form`.
    std::unique_ptr<zel::TMainForm>& form = main;
    TextRecorder texts;
};

}  // namespace zel::testing
