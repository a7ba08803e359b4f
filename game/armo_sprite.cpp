#include "game/armo_sprite.h"

namespace zel {

void TArmoSprite::Collided(platform::TSprite* /*Sprite*/, bool& /*Done*/) {}

void TArmoSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
