#include "game/v_sprite.h"

namespace zel {

void TVSprite::Collided(platform::TSprite* /*Sprite*/, bool& /*Done*/) {}

void TVSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
