#pragma once

#include <cstdint>

#include "platform/sprites/image_sprite.h"

namespace zel {

// An enemy: flies in from the right on a sine path, fires, explodes and comes back.
class TMonoSprite : public platform::TImageSprite {
  public:
    double Phase = 0.0;           // time of the sine path; grows 0.1 per millisecond
    std::int32_t EnemyKind = 0;   // 0..8, selects everything in which enemies differ
    std::int32_t Speed = 0;       // the kind's speed factor times 1..4
    bool Exploding = false;       // an explosion is running
    std::int32_t BlastFrame = 1;  // explosion picture 1..9
    std::int32_t BlastTick = 0;   // moves shown of the current explosion picture
    std::int32_t FireTimer = 0;   // moves in play since the last firing chance
    double PhaseOffset = 0.0;     // start angle of the sine path, a whole number 0..999

    void Collided(platform::TSprite* Sprite, bool& Done) override;
    void Advance(int MoveCount) override;
};

}  // namespace zel
