#pragma once

// game/play: the playfield's rules: enemies, enemy shots, waves, the player,
// player shots, bonuses and hits. Uses records, the game's root folder,
// platform and rtl.

#include <cstdint>

#include "platform/sprites/image_sprite.h"

namespace zel {

// The player: moves by keyboard or joystick, fires, raises the shield, ends the game.
class TPlayerSprite : public platform::TImageSprite {
  public:
    void Collided(platform::TSprite* Sprite, bool& Done) override;
    void Advance(int MoveCount) override;
};

}  // namespace zel
