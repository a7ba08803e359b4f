#pragma once

// A headless game for the start-up tests and the loading benchmark: the
// scratch game of game/tests/headless_game.h with the loading screen, where
// each test lays out its own small data folder (tiny BMP and JPEG pictures, a
// silent MP3, the text files).

#include <SDL.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/startup/loading_screen.h"
#include "game/startup/main_form_handlers.h"
#include "game/startup/required_files.h"
#include "game/startup/window_placement.h"
#include "game/tests/headless_game.h"
#include "platform/core/sdl_handles.h"
#include "platform/pictures/tests/test_pictures.h"
#include "rtl/tests/working_folder.h"

namespace zel::testing {

// The image list's 99 items in list order; the transparency settings do not
// matter to the loading.
inline const std::vector<std::string>& ImageItemNames() {
    static const std::vector<std::string> names = {
        "Player1", "Player2", "Player3", "Ufo1",  "ufo2",     "ufo3",     "Star",     "Pula1",
        "Disp1",   "Disp2",   "Disp3",   "b1",    "b2",       "b3",       "b4",       "b5",
        "b6",      "b7",      "b8",      "b9",    "Panel1",   "rm1",      "rm2",      "rm3",
        "rm4",     "rm5",     "Q1",      "rb1",   "rb2",      "rb3",      "lvl1",     "lvl2",
        "Nex1",    "Nex2",    "Nex3",    "bb1",   "bb2",      "bb3",      "bb4",      "bb5",
        "bb6",     "Pula2",   "rm6",     "Au1",   "Read",     "Panel2",   "panel3",   "PUS1",
        "PUS2",    "PUS3",    "bss1",    "bss2",  "bss3",     "pula3",    "rb4",      "sdsa1",
        "sdsa2",   "sdsa3",   "pula4",   "pula5", "hunt1",    "hunt2",    "hunt3",    "rb5",
        "Bug1",    "Bug2",    "Bug3",    "bo1",   "bo2",      "bo3",      "bo4",      "bo5",
        "bo6",     "bo7",     "bo8",     "bo9",   "gad1",     "gad2",     "gad3",     "bos1",
        "bos2",    "bos3",    "pula6",   "pula7", "playerg1", "playerg2", "playerg3", "bon11",
        "bon12",   "bon13",   "bon21",   "bon22", "bon23",    "bon31",    "bon32",    "bon33",
        "bon41",   "bon42",   "bon43"};
    return names;
}

// The picture files the loading reads that the required-file test leaves
// out: the bonus, "ufo" and panel pictures.
inline std::vector<std::string> UntestedPictureFiles() {
    std::vector<std::string> paths;
    for (int kind = 1; kind <= 4; ++kind)
        for (int frame = 1; frame <= 3; ++frame)
            paths.push_back("data\\all_bmp\\bon" + std::to_string(kind) + std::to_string(frame) +
                            ".bmp");
    for (int n = 1; n <= 3; ++n)
        paths.push_back("data\\all_bmp\\x\\ufo" + std::to_string(n) + ".bmp");
    for (int n = 1; n <= 3; ++n)
        paths.push_back("data\\all_bmp\\x\\panel" + std::to_string(n) + ".bmp");
    return paths;
}

inline Bytes Bmp(int width, int height) {
    const platform::SurfacePtr picture =
        platform::testing::FilledSurface(width, height, 0xC8280A, SDL_PIXELFORMAT_BGR24);
    return platform::testing::BmpBytes(*picture);
}

// A JPEG of one grey, or with `textured` a busy pattern that costs a real
// picture's decoding time.
inline Bytes SolidJpeg(int width, int height, bool textured = false) {
    platform::SurfacePtr picture =
        platform::testing::FilledSurface(width, height, 0x5A5A5A, SDL_PIXELFORMAT_RGB24);
    if (textured) {
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<unsigned char*>(picture->pixels) +
                        static_cast<std::ptrdiff_t>(y) * picture->pitch;
            for (std::size_t i = 0; i < static_cast<std::size_t>(width) * 3; ++i)
                row[i] = static_cast<unsigned char>((i * 7 + y * 13 + (i * y) % 29) & 0xFF);
        }
    }
    return platform::testing::JpegBytes(*picture);
}

// Twenty silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz): all-zero side
// information decodes as silence.
inline Bytes SilentMp3() {
    Bytes bytes;
    for (int frame = 0; frame < 20; ++frame) {
        const unsigned char header[] = {0xFF, 0xFB, 0x90, 0x64};
        bytes.insert(bytes.end(), header, header + 4);
        bytes.insert(bytes.end(), 417 - 4, 0);
    }
    return bytes;
}

// Records every value the loading screen's gauge shows, in order: it is a
// control painted with the form, so it sees each repaint the gauge makes.
class GaugeProbe : public platform::TControl {
  public:
    GaugeProbe(zel::TForm1& form) : TControl(form), form_(form) {}
    void Paint(SDL_Surface&) override {
        const int shown = form_.Gauge1.Progress();
        if (Shown.empty() || Shown.back() != shown) Shown.push_back(shown);
    }
    std::vector<int> Shown;

  private:
    zel::TForm1& form_;
};

// One run of the game, from the main form's creation on, with the handlers
// of every game folder connected as the start-up routine connects them and
// the loading screen, in a scratch working directory of its own.
class StartupGame : public HeadlessGame {
  public:
    StartupGame() : HeadlessGame("zel_startup_") {
        zel::ConnectMainFormHandlers(*main);
        form1 = std::make_unique<zel::TForm1>(*app);
        zel::Form1 = form1.get();
        probe = std::make_unique<GaugeProbe>(*form1);

        // The permanent sprites are not this area's: count the command only.
        main->Button2.OnClick = [this](platform::TObject*) { ++button2_clicks; };
        main->Show();
    }

    ~StartupGame() override {
        zel::SetScreenSizeSource(nullptr);
        probe.reset();
        zel::Form1 = nullptr;
        form1.reset();
    }

    // One activation of the main form, run as the event loop runs handlers.
    void Activate() {
        app->Guard([this] { main->FormActivate(main.get()); });
    }

    static void WritePicture(const std::string& literal) {
        static const Bytes bmp = Bmp(3, 2);
        static const Bytes jpeg = SolidJpeg(4, 3);
        Write(literal, literal.ends_with(".bmp") ? bmp : jpeg);
    }

    // Every file of a complete data folder, the game in a window at 16 bits.
    static void WriteCompleteDataFolder() {
        for (const std::string& path : zel::RequiredFiles()) WritePicture(path);
        for (const std::string& path : UntestedPictureFiles()) WritePicture(path);
        Write("data\\all_jpg\\intro.jpg", SolidJpeg(637, 477));
        Write("data\\all_mp3\\music.mp3", SilentMp3());
        Write("data\\all_zel\\res.zel", rtl::testing::ResetRecordsBytes());
        Write("data\\all_zel\\opt.zel", Options(16, 0));
    }

    std::unique_ptr<zel::TForm1> form1;
    std::unique_ptr<GaugeProbe> probe;
    int button2_clicks = 0;
};

}  // namespace zel::testing
