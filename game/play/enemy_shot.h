#pragma once

#include <cstdint>

#include "platform/sprites/image_sprite.h"

namespace zel {

// An enemy shot: flies left, bursts on the player.
class TVSprite : public platform::TImageSprite {
  public:
    std::int32_t HitStage = 0;     // 0 flying; 1..5 burst picture; 6 done
    std::int32_t HitTick = 0;      // moves shown of the current burst picture
    std::int32_t ShooterKind = 0;  // EnemyKind of the enemy that fired it

    void Collided(platform::TSprite* Sprite, bool& Done) override;
    void Advance(int MoveCount) override;
};

}  // namespace zel
