#include "game/bon_sprite.h"

namespace zel {

void TBonSprite::Collided(platform::TSprite* /*Sprite*/, bool& /*Done*/) {}

void TBonSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
