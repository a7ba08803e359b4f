/*
 * Hands the pictures and sounds embedded in the program to the game's picture collection and wave
 * list, looking each one up by name through GameResource. A name with no embedded data is skipped
 * without notice. Pictures reach their items through Find, so those items are expected to exist
 * before LoadBuiltInPictures runs.
 */
#include "game/built_in_resources.h"

#include <array>
#include <string_view>
#include <vector>

#include "assets/game_resources.h"
#include "platform/pictures/picture_file.h"

namespace zel {

namespace {

std::span<const unsigned char> BuiltIn(std::string_view name) {
    return GameResource(name);
}

void SetBuiltInPicture(platform::TPictureCollection& items, std::string_view name, bool jpeg) {
    const std::span<const unsigned char> data = BuiltIn(name);
    if (data.empty()) return;
    items.Find(name)->SetPicture(platform::DecodePicture(data, jpeg));
}

}  // namespace

void LoadBuiltInPictures(platform::TPictureCollection& items) {
    SetBuiltInPicture(items, "Au1", true);
    for (std::string_view name : {"bos1", "bos2", "bos3", "pula7"})
        SetBuiltInPicture(items, name, false);
}

void LoadBuiltInWaves(platform::TDXWaveList& waves) {
    for (std::string_view name : {"snd", "Shoot", "Menu", "shoot1", "shoot2"}) {
        const std::span<const unsigned char> data = BuiltIn(name);
        if (data.empty()) continue;
        // Each wave gets its own copy of the embedded bytes under the same name.
        waves.Add(std::string(name), std::vector<std::uint8_t>(data.begin(), data.end()));
    }
}

}  // namespace zel
