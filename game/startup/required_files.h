#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The 77 picture files the game refuses to start without, in the order they
// are tested, written as the game names them (backslashes).
std::vector<std::string> RequiredFiles();

// Tested after the pictures, before the records file.
inline constexpr std::string_view kMusicFileToTest = "data\\all_mp3\\music.mp3";

// The message for a missing required file, naming it as the list writes it.
std::string MissingFileMessage(std::string_view path);

}  // namespace zel
