#pragma once

// A headless game in a scratch working directory of its own: an application
// on a stepped clock with its message boxes recorded, the random generator
// in its program-start state, and the main form. Every game folder's test
// fixture is built on it; the tests that need data lay out their own small
// data folder there (the text files, and for the start-up tests the pictures
// and the music too).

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
#include "platform/input/dx_input.h"
#include "rtl/kept_in_out_error.h"
#include "rtl/random.h"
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
// working directory of its own, with the main form's input read from
// `input` (the devices themselves when it is empty). The main form is not
// shown yet, and only the handlers of the game's root folder are connected:
// the fixtures built on this one connect their own folders' handlers and
// show the form once their own forms stand. Every global of the game starts
// from its program-start value and is put back afterwards.
class HeadlessGame {
  public:
    explicit HeadlessGame(const char* folder_prefix = "zel_game_",
                          platform::InputSources input = {}) {
        previous_ = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(folder_prefix) + "XXXXXX"))
                .string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        folder_ = pattern;
        std::filesystem::current_path(folder_);

        zel::ResetGlobalGameState();
        rtl::ClearKeptInOutError();
        saved_random_ = rtl::ReplaceRandomGenerator(nullptr);
        app = platform::testing::MakeHeadlessApplication(clock);
        app->SetMessageBoxes(&boxes);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        main = std::make_unique<zel::TMainForm>(*app, std::move(input));
        zel::MainForm = main.get();
    }

    virtual ~HeadlessGame() {
        // Closes the music device before the folder goes away.
        zel::MainForm = nullptr;
        main.reset();
        app.reset();
        rtl::ClearKeptInOutError();
        rtl::ReplaceRandomGenerator(std::move(saved_random_));
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        zel::ResetGlobalGameState();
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
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    static void Write(std::string_view literal, std::string_view text) {
        Write(literal, TextBytes(text));
    }
    static void Remove(std::string_view literal) { std::filesystem::remove(Place(literal)); }

    // Writes `wave` as a music file into the scratch folder and opens it in
    // the main form's music player, for the tests whose game steps play or
    // stop the music.
    void OpenMusic(const Bytes& wave) {
        const std::string name = "music" + std::to_string(++music_files_) + ".wav";
        Write(name, wave);
        main->Mp1.FileName = (folder_ / name).string();
        main->Mp1.Open();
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
    std::unique_ptr<rtl::RandomGenerator> saved_random_;
    std::filesystem::path previous_;
    std::filesystem::path folder_;
    int music_files_ = 0;
};

}  // namespace zel::testing
