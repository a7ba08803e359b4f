#pragma once

#include <cstdint>

#include "platform/sprites/image_sprite.h"

namespace zel {

// A player shot: basic (0), piercing (201) or homing (202).
class TArmoSprite : public platform::TImageSprite {
  public:
    std::int32_t ShotKind = 0;

    void Collided(platform::TSprite* Sprite, bool& Done) override;
    void Advance(int MoveCount) override;
};

// A shot that has hit an enemy is used up, except a piercing shot, which flies on.
void ShotSpent(TArmoSprite* shot);

}  // namespace zel
