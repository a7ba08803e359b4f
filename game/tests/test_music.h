#pragma once

// A short music file in a temporary folder of its own, opened by the main
// form's music player, for the tests whose game steps play or stop the music.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound/media_player.h"
#include "platform/sound/tests/sound_fixtures.h"

namespace zel::testing {

// Writes `wave` as music.wav into a fresh folder named after `prefix` and
// `owner`, opens it in `player` and returns the folder (the caller removes it).
inline std::filesystem::path OpenTestMusic(platform::TMediaPlayer& player,
                                           const std::string& prefix, const void* owner,
                                           const std::vector<std::uint8_t>& wave) {
    const auto folder = std::filesystem::temp_directory_path() /
                        (prefix + std::to_string(::getpid()) + "_" +
                         std::to_string(reinterpret_cast<std::uintptr_t>(owner)));
    std::filesystem::create_directories(folder);
    const auto music = folder / "music.wav";
    platform::testing::WriteFile(music, wave);
    player.FileName = music.string();
    player.Open();
    return folder;
}

}  // namespace zel::testing
