#pragma once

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
