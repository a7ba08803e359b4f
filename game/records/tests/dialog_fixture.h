#pragma once

// The result dialog over a headless game: the main form (the carrier of the
// final score; its activation, which reads the records again, is connected
// only by the start-up), the dialog, and a scratch working directory holding
// the records file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/records/result_dialog.h"
#include "game/tests/headless_game.h"

namespace zel::testing {

class DialogTest : public ::testing::Test, public HeadlessGame {
  protected:
    static constexpr const char* kRecords = "data\\all_zel\\res.zel";

    DialogTest() {
        main->Show();
        // Only later activations: the loading is not this area's.
        zel::Started = 1;
        // The frames are not this area's either; the dialog only needs the
        // frame timer to be switched back on.
        main->DXTimer.OnTimer = nullptr;
        dialog = std::make_unique<zel::TForm2>(*app);
        zel::Form2 = dialog.get();
    }
    ~DialogTest() override {
        zel::Form2 = nullptr;
        dialog.reset();
    }

    static std::string Records() {
        std::ifstream in(Place(kRecords), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Accepts the entry as a click on the OK does, through the event loop's
    // guard, with this final score on the main form.
    void Accept(int final_score) {
        main->Label1.Caption = std::to_string(final_score);
        app->Guard([this] { dialog->st1Click(&dialog->st1); });
    }

    // Shows the dialog as the game over does, the main form active, and runs
    // `while_open` as the dialog's activation (after its own FormActivate).
    int ShowModalRunning(const std::function<void()>& while_open) {
        app->SetActiveForm(main.get());
        app->RunPass(false);
        dialog->OnActivate = [this, while_open](platform::TObject* sender) {
            dialog->FormActivate(sender);
            while_open();
        };
        return dialog->ShowModal();
    }

    // A key as SDL reports it to a window: the key going down, then the
    // character it types, if any.
    static void PushKey(SDL_Scancode scancode, Uint32 window, const char* text = nullptr) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = window;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
        if (!text) return;
        event = SDL_Event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = window;
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        SDL_PushEvent(&event);
    }

    static void PushCloseRequest(Uint32 window) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window;
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<zel::TForm2> dialog;
};

}  // namespace zel::testing
