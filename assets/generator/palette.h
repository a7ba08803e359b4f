#pragma once
// The game's palette: cool colours for the player's side, a hue of its own
// for every enemy kind, warm colours for what the enemies fire.
#include "assets/generator/paint.h"

namespace zel_assets::palette {

// Player and its weapons.
inline constexpr Rgb kPlayerHull = Hex(0xA8B8D0);
inline constexpr Rgb kPlayerWing = Hex(0x3A5A8C);
inline constexpr Rgb kPlayerAccent = Hex(0x22D8F0);
inline constexpr Rgb kPlayerCanopy = Hex(0x30C8FF);
inline constexpr Rgb kPlayerFlame = Hex(0x40A0FF);
inline constexpr Rgb kPlayerShot = Hex(0x30E8FF);  // basic shot
inline constexpr Rgb kPierce = Hex(0xA070FF);      // weapon 1
inline constexpr Rgb kHoming = Hex(0x9CFF3A);      // weapon 2
inline constexpr Rgb kShield = Hex(0x50C8FF);      // weapon 3
inline constexpr Rgb kHealth = Hex(0xFF3048);

// Enemy kinds 0 to 8.
inline constexpr Rgb kEnemy[9] = {Hex(0x6AAE5A), Hex(0xE08A2A), Hex(0xC04AC0),
                                  Hex(0xC8423A), Hex(0xD8B838), Hex(0x7A5AE0),
                                  Hex(0x8A929C), Hex(0x2AA89A), Hex(0xA01E3C)};
inline constexpr Rgb kGold = Hex(0xE8B848);

// Enemy shots 2 to 7.
inline constexpr Rgb kEnemyShot[8] = {
    {},           {}, Hex(0xFF40D0), Hex(0xFF3A28), Hex(0xFF9020), Hex(0xFF50A0), Hex(0xFFB020),
    Hex(0xFF2040)};

// Screens: deep indigo space, steel frames, cyan highlights, gold titles.
inline constexpr Rgb kSpaceTop = Hex(0x0E1238);
inline constexpr Rgb kSpaceBottom = Hex(0x1E1040);
inline constexpr Rgb kNebula = Hex(0x5A2A8A);
inline constexpr Rgb kSteel = Hex(0x4A5A7A);
inline constexpr Rgb kPlate = Hex(0x1C2650);
inline constexpr Rgb kHighlight = Hex(0x30E8FF);
inline constexpr Rgb kTitle = Hex(0xFFD860);
inline constexpr Rgb kTitleDeep = Hex(0xFF7A20);
inline constexpr Rgb kText = Hex(0xD8E0F0);
inline constexpr Rgb kDimText = Hex(0x8894B8);

}  // namespace zel_assets::palette
