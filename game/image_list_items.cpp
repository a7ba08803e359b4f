/*
 * Registers every picture name of the game in the picture collection, in one fixed order, each
 * with its transparency setting. The twelve full-screen pictures are added opaque, "rm6" and
 * "Read" are transparent on the read screen's blue key, and every other name is transparent on
 * black. The setting is chosen by comparing the name with fixed lists, so the match is exact, case
 * included.
 */
#include "game/image_list_items.h"

#include <array>
#include <string_view>

#include "platform/core/colors.h"

namespace zel {

namespace {

// The blue-black background of the read screen and of its menu picture,
// which is left out instead of black: red 4, green 10, blue 104.
constexpr platform::TColor kReadScreenKey = 6818308;

// Holds 99 entries, added in this order. A shorter list would leave empty names at the end of the
// array, and those would be added too.
constexpr std::array<std::string_view, 99> kItemNames = {
    "Player1", "Player2", "Player3", "Ufo1",     "ufo2",     "ufo3",     "Star",  "Pula1", "Disp1",
    "Disp2",   "Disp3",   "b1",      "b2",       "b3",       "b4",       "b5",    "b6",    "b7",
    "b8",      "b9",      "Panel1",  "rm1",      "rm2",      "rm3",      "rm4",   "rm5",   "Q1",
    "rb1",     "rb2",     "rb3",     "lvl1",     "lvl2",     "Nex1",     "Nex2",  "Nex3",  "bb1",
    "bb2",     "bb3",     "bb4",     "bb5",      "bb6",      "Pula2",    "rm6",   "Au1",   "Read",
    "Panel2",  "panel3",  "PUS1",    "PUS2",     "PUS3",     "bss1",     "bss2",  "bss3",  "pula3",
    "rb4",     "sdsa1",   "sdsa2",   "sdsa3",    "pula4",    "pula5",    "hunt1", "hunt2", "hunt3",
    "rb5",     "Bug1",    "Bug2",    "Bug3",     "bo1",      "bo2",      "bo3",   "bo4",   "bo5",
    "bo6",     "bo7",     "bo8",     "bo9",      "gad1",     "gad2",     "gad3",  "bos1",  "bos2",
    "bos3",    "pula6",   "pula7",   "playerg1", "playerg2", "playerg3", "bon11", "bon12", "bon13",
    "bon21",   "bon22",   "bon23",   "bon31",    "bon32",    "bon33",    "bon41", "bon42", "bon43",
};

// The full-screen pictures that are drawn whole.
constexpr std::array<std::string_view, 12> kOpaqueNames = {
    "rm1", "rm2", "rm3", "rm4", "rm5", "Q1", "rb1", "rb2", "rb3", "lvl1", "lvl2", "Au1"};

// A linear search of twelve names by exact comparison: "q1" would not count as opaque, though "Q1"
// does.
bool IsOpaque(std::string_view name) {
    for (std::string_view opaque : kOpaqueNames)
        if (opaque == name) return true;
    return false;
}

}  // namespace

void AddImageListItems(platform::TPictureCollection& items) {
    for (std::string_view name : kItemNames) {
        if (IsOpaque(name)) {
            items.Add(std::string(name), false, platform::clBlack);
        } else if (name == "rm6" || name == "Read") {
            items.Add(std::string(name), true, kReadScreenKey);
        } else {
            items.Add(std::string(name), true, platform::clBlack);
        }
    }
}

}  // namespace zel
