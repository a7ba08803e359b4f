#pragma once

// A headless game in a scratch working directory of its own: an application
// on a stepped clock with its message boxes recorded and the main form, for
// the tests that lay out their own small data folder (the text files, and for
// the start-up tests the pictures and the music too).

#include <SDL.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "platform/core/clock.h"
#include "platform/forms/application.h"
#include "platform/forms/message_boxes.h"
#include "platform/forms/tests/headless_application.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/tests/working_folder.h"

namespace zel::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes TextBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Ten places with these scores and the given check value.
inline std::string RecordsWithScores(const std::vector<std::int32_t>& scores, std::int32_t check) {
    std::string text;
    for (std::size_t k = 0; k < scores.size(); ++k)
        text += "name" + std::to_string(k + 1) + "\r\n" + std::to_string(scores[k]) + "\r\n";
    return text + std::to_string(check) + "\r\n";
}

inline std::string Options(int bit_depth, int full_screen) {
    return "0\r\n0\r\n0\r\n" + std::to_string(bit_depth) + "\r\n" + std::to_string(full_screen) +
           "\r\n";
}

// One run of the game, from the main form's creation on, in a scratch
// working directory of its own. The main form is not shown yet: the fixtures
// built on this one show it once their own forms stand.
class HeadlessGame {
  public:
    explicit HeadlessGame(const char* folder_prefix = "zel_game_") {
        previous_ = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(folder_prefix) + "XXXXXX"))
                .string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        folder_ = pattern;
        std::filesystem::current_path(folder_);

        zel::ResetGlobalGameState();
        rtl::ClearKeptInOutError();
        app = platform::testing::MakeHeadlessApplication(clock);
        app->SetMessageBoxes(&boxes);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        main = std::make_unique<zel::TMainForm>(*app);
        zel::MainForm = main.get();
    }

    virtual ~HeadlessGame() {
        // Closes the music device before the folder goes away.
        zel::MainForm = nullptr;
        main.reset();
        app.reset();
        rtl::ClearKeptInOutError();
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    static std::filesystem::path Place(std::string_view literal) {
        std::string path(literal);
        for (char& c : path)
            if (c == '\\') c = '/';
        return path;
    }

    static void Write(std::string_view literal, const Bytes& bytes) {
        const std::filesystem::path path = Place(literal);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    static void Write(std::string_view literal, std::string_view text) {
        Write(literal, TextBytes(text));
    }
    static void Remove(std::string_view literal) { std::filesystem::remove(Place(literal)); }

    // One activation of the main form, run as the event loop runs handlers.
    void Activate() {
        app->Guard([this] { main->FormActivate(main.get()); });
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown) texts.push_back(box.Text);
        return texts;
    }

    platform::SteppedClock clock;
    platform::MessageBoxRecorder boxes;
    std::unique_ptr<platform::TApplication> app;
    std::unique_ptr<zel::TMainForm> main;

  private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

}  // namespace zel::testing
