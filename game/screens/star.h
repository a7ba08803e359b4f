#pragma once

#include <cstdint>

#include "platform/sprites/image_sprite.h"

namespace zel {

// A background star: drifts left during play, stands still otherwise.
class TNewSprite : public platform::TImageSprite {
  public:
    std::int32_t Speed = 0;  // drift factor 0..9, set once at creation

    void Advance(int MoveCount) override;
};

}  // namespace zel
