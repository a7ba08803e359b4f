#include "game/mono_sprite.h"

namespace zel {

void TMonoSprite::Collided(platform::TSprite* /*Sprite*/, bool& /*Done*/) {}

void TMonoSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
