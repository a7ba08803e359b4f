#pragma once

#include <cstdint>

#include "platform/sprites/image_sprite.h"

namespace zel {

// A bonus: drifts left with a wobble and gives health or ammunition to the player.
class TBonSprite : public platform::TImageSprite {
  public:
    std::int32_t BonusKind = 1;  // 1 health, 2..4 ammunition of weapons 1..3

    void Collided(platform::TSprite* Sprite, bool& Done) override;
    void Advance(int MoveCount) override;
};

}  // namespace zel
